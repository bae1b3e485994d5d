#pragma once
// A Server over an in-memory database, with the cheapest password hashes, a recorded log and a clock
// the test moves by hand.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/encoding.h"
#include "server/core/account_service.h"
#include "server/core/server.h"
#include "server/store/sqlite_storage.h"

namespace server_test {

using namespace server;

inline constexpr const char* kServiceCode = "417";

// What the game sends for an address and a password.
inline protocol::MsgLogin loginFor(const std::string& email, const std::string& password,
                                   const std::string& version = "1.0.1") {
  return {engine::base64Encode(email), engine::md5Hex(engine::base64Encode(password)), version};
}

inline HttpRequest createAccountRequest(const std::string& email, const std::string& password,
                                        const std::string& code = kServiceCode) {
  return {"POST", "/createAccount.php", {}, {{"username", email}, {"pwd", engine::base64Encode(password)}, {"cond", code}}};
}

// Makes the password checks the outcome asks for at once, as the network layer does on its own threads.
inline Outcome settled(Server& server, const PasswordHasher& hasher, Outcome outcome, Clock::time_point now) {
  while (!outcome.checks.empty()) {
    const std::vector<PasswordCheck> checks = std::move(outcome.checks);
    outcome.checks.clear();
    for (const PasswordCheck& check : checks) {
      const bool matches = hasher.verify(check.storedHash, check.digest);
      const auto newHash = matches && check.newDigest ? std::optional(hasher.hash(*check.newDigest)) : std::nullopt;
      outcome.append(server.passwordChecked(check.session, matches, newHash, now));
    }
  }
  return outcome;
}

// An account-service request from start to end, hash included.
inline HttpReply handled(AccountService& accounts, const PasswordHasher& hasher, const HttpRequest& request,
                         const std::string& address, Clock::time_point now) {
  auto checked = accounts.check(request, address, now);
  if (const auto* reply = std::get_if<HttpReply>(&checked)) return *reply;
  if (const auto* password = std::get_if<PasswordToSet>(&checked))
    return accounts.setPassword(*password, hasher.hash(password->passwordDigest));
  const auto& account = std::get<AccountToCreate>(checked);
  return accounts.create(account, hasher.hash(account.passwordDigest));
}

// The account service's settings as the tests' own service code leaves them, every other at its default.
inline AccountServiceSettings settingsWithCode() {
  AccountServiceSettings settings;
  settings.serviceCode = kServiceCode;
  return settings;
}

class ServerFixture : public ::testing::Test {
 protected:
  explicit ServerFixture(ServerSettings settings = {}, std::string databasePath = ":memory:")
      : storage(databasePath),
        server(storage, hasher, settings, [this](std::string_view line) { logLines.emplace_back(line); }),
        accounts(storage, settingsWithCode(), [this](std::string_view line) { logLines.emplace_back(line); }) {}

  void makeAccount(const std::string& email, const std::string& password) {
    ASSERT_EQ(handle(createAccountRequest(email, password), "10.0.0.1").body, kAccountCreated);
  }

  Outcome connect(SessionId id, const std::string& address = "10.0.0.9") { return server.connect(id, address, now); }
  Outcome send(SessionId id, const protocol::ClientMessage& message) {
    return settled(server, hasher, server.receive(id, message, now), now);
  }
  HttpReply handle(const HttpRequest& request, const std::string& address) {
    return handled(accounts, hasher, request, address, now);
  }

  // Connects a session and logs it in; fails the test unless the login is accepted.
  void logIn(SessionId id, const std::string& email, const std::string& password) {
    connect(id);
    const Outcome outcome = send(id, loginFor(email, password));
    ASSERT_EQ(outcome.sends.size(), 1u);
    ASSERT_TRUE(std::holds_alternative<protocol::StatusLoginOk>(outcome.sends[0].message));
  }

  // Two players with accounts of their own, logged in on sessions 1 and 2.
  void logInTwoPlayers() {
    makeAccount("ana@example.com", "secret12");
    makeAccount("bob@example.com", "secret34");
    logIn(1, "ana@example.com", "secret12");
    logIn(2, "bob@example.com", "secret34");
  }

  // The one message sent, when it is a Status; a copy, so it outlives the outcome.
  template <class Status>
  static std::optional<Status> only(const Outcome& outcome) {
    if (outcome.sends.size() != 1) return std::nullopt;
    const auto* status = std::get_if<Status>(&outcome.sends[0].message);
    return status ? std::optional<Status>(*status) : std::nullopt;
  }

  static bool closes(const Outcome& outcome, SessionId id) {
    return std::find(outcome.closes.begin(), outcome.closes.end(), id) != outcome.closes.end();
  }

  PasswordHasher hasher{HashCost::lowest()};
  SqliteStorage storage;
  std::vector<std::string> logLines;
  Server server;
  AccountService accounts;
  Clock::time_point now = Clock::time_point{} + std::chrono::hours(1);
};

}  // namespace server_test
