#pragma once
// What the end-to-end tests do again and again against a ServerProcess: make an account over the
// account service, and log in over the game port, each from a loopback address of the test's choice.

#include <string>

#include "engine/encoding.h"
#include "server_process.h"
#include "tools/bot/refusal.h"
#include "tools/bot/account_request.h"
#include "tools/bot/bot_client.h"
#include "wire_client.h"

namespace server_test {

inline std::string accountRequest(const std::string& email, const std::string& password) {
  const std::string form = bot::createAccountForm({email, password}, kProcessServiceCode);
  return "POST /createAccount.php HTTP/1.1\r\nHost: localhost\r\nContent-Type: application/x-www-form-urlencoded\r\n"
         "Content-Length: " + std::to_string(form.size()) + "\r\n\r\n" + form;
}

// The reply's body.
inline std::string createAccount(asio::io_context& io, const ServerProcess& server, const std::string& email,
                                 const std::string& password, const std::string& source = "127.0.0.1") {
  WireClient web(io, server.httpPort(), source);
  web.write(accountRequest(email, password));
  return replyBody(web.readToEnd());
}

// A game connection that has sent its login; read the answer with next() or nextMessage().
inline std::unique_ptr<WireClient> loggingIn(asio::io_context& io, const ServerProcess& server, const std::string& email,
                                             const std::string& password, const std::string& source = "127.0.0.1") {
  auto client = std::make_unique<WireClient>(io, server.gamePort(), source);
  client->write(protocol::ClientMessage{bot::loginMessage({email, password})});
  return client;
}

inline constexpr const char* kAttacker = "127.0.0.2";
inline constexpr const char* kPlayer = "127.0.0.3";

// A fresh server program for each test, with one account, "ana@example.com", whose owner plays from
// kPlayer while the test's hostile clients come from kAttacker.
class AgainstTheServer : public ::testing::Test {
 protected:
  using Clock = std::chrono::steady_clock;

  void start(const std::string& settings = "") {
    server.emplace(settings);
    ASSERT_EQ(createAccount(io, *server, "ana@example.com", "secret12"), "An Account#has been#created");
  }

  // The player logs in and is answered within the login deadline.
  void playerLogsIn(const char* source = kPlayer) {
    const auto began = Clock::now();
    auto player = loggingIn(io, *server, "ana@example.com", "secret12", source);
    const auto answer = player->nextMessage();
    ASSERT_TRUE(answer) << "no answer to the player's login";
    EXPECT_TRUE(std::holds_alternative<protocol::StatusLoginOk>(*answer)) << bot::refusalText(*answer);
    EXPECT_LT(Clock::now() - began, std::chrono::seconds(15));
  }

  std::optional<ServerProcess> server;
  asio::io_context io;
};

}  // namespace server_test
