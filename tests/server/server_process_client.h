#pragma once
// What the end-to-end tests of the limits do again and again against the real server program: make an
// account over the account service and log in over the game port, each from a loopback address of the
// test's choice; and hold plain connections open that never even shake hands.

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/time.h>

#include <unistd.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <memory>
#include <optional>
#include <string>

#include <asio.hpp>

#include "support/server_process.h"
#include "support/tls_test_client.h"
#include "tools/bot/account_request.h"
#include "tools/bot/bot_client.h"
#include "tools/bot/refusal.h"

namespace server_test {

using testing_support::ServerProcess;
using testing_support::TlsTestClient;

inline constexpr const char* kAttacker = "127.0.0.2";
inline constexpr const char* kPlayer = "127.0.0.3";

inline std::string accountRequest(const std::string& email, const std::string& password) {
  const std::string form = bot::createAccountForm({email, password}, ServerProcess::kServiceCode);
  return "POST /createAccount.php HTTP/1.1\r\nHost: localhost\r\nContent-Type: application/x-www-form-urlencoded\r\n"
         "Content-Length: " + std::to_string(form.size()) + "\r\n\r\n" + form;
}

// The body of an account-service reply, or "" when none came.
inline std::string replyBody(const std::string& reply) {
  const std::size_t start = reply.find("\r\n\r\n");
  return start == std::string::npos ? std::string() : reply.substr(start + 4);
}

inline std::string createAccount(const ServerProcess& server, const std::string& email, const std::string& password,
                                 const std::string& source = "127.0.0.1") {
  TlsTestClient web(server.httpPort(), server.caFile(), source);
  web.write(accountRequest(email, password));
  return replyBody(web.readToEnd());
}

// A game connection that has sent its login; read the answer with next() or nextMessage().
inline std::unique_ptr<TlsTestClient> loggingIn(const ServerProcess& server, const std::string& email,
                                                const std::string& password, const std::string& source = "127.0.0.1") {
  auto client = std::make_unique<TlsTestClient>(server.gamePort(), server.caFile(), source);
  client->write(protocol::ClientMessage{bot::loginMessage({email, password})});
  return client;
}

// A connection that says nothing at all, not even a TLS hello.
class SilentConnection {
 public:
  SilentConnection(asio::io_context& io, std::uint16_t port, const std::string& source) : socket_(io) {
    socket_.open(asio::ip::tcp::v4());
    socket_.bind({asio::ip::make_address(source), 0});
    socket_.connect({asio::ip::make_address("127.0.0.1"), port});
    const timeval timeout{30, 0};
    setsockopt(socket_.native_handle(), SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
  }

  // True when the server closed the connection (rather than the read timing out).
  bool closedByServer() {
    std::array<char, 4096> buffer{};
    asio::error_code error;
    while (!error) socket_.read_some(asio::buffer(buffer), error);
    return error == asio::error::eof || error == asio::error::connection_reset;
  }

 private:
  asio::ip::tcp::socket socket_;
};

// A fresh server program for each test, with one account, "ana@example.com", whose owner plays from
// kPlayer while the test's hostile clients come from kAttacker.
class AgainstTheServer : public ::testing::Test {
 protected:
  using Clock = std::chrono::steady_clock;

  void start(const std::string& settings = "", std::optional<ServerProcess::FileLimit> fileLimit = std::nullopt) {
    server.emplace(settings, fileLimit);
    ASSERT_EQ(createAccount(*server, "ana@example.com", "secret12"), "An Account#has been#created");
  }

  // The player logs in and is answered within the login deadline.
  void playerLogsIn(const char* source = kPlayer) {
    const auto began = Clock::now();
    auto player = loggingIn(*server, "ana@example.com", "secret12", source);
    const auto answer = player->nextMessage();
    ASSERT_TRUE(answer) << "no answer to the player's login";
    EXPECT_TRUE(std::holds_alternative<protocol::StatusLoginOk>(*answer)) << bot::refusalText(*answer);
    EXPECT_LT(Clock::now() - began, std::chrono::seconds(15));
  }

  // Whether the server program still runs (and has not ended unreaped).
  bool serverRuns() const {
    std::ifstream stat("/proc/" + std::to_string(server->pid()) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    const std::size_t end = text.rfind(')');
    return end != std::string::npos && end + 2 < text.size() && text[end + 2] != 'Z';
  }

  // Processor time the server program has used so far, user and system.
  std::chrono::duration<double> serverProcessorTime() const {
    std::ifstream stat("/proc/" + std::to_string(server->pid()) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    std::istringstream fields(text.substr(text.rfind(')') + 2));
    std::string field;
    double ticks = 0;
    for (int i = 3; i <= 15 && fields >> field; ++i)
      if (i == 14 || i == 15) ticks += std::stod(field);
    return std::chrono::duration<double>(ticks / static_cast<double>(sysconf(_SC_CLK_TCK)));
  }

  // The line of the server program's limits on open files ("Max open files  soft  hard  files").
  std::string serverFileLimits() const {
    std::ifstream limits("/proc/" + std::to_string(server->pid()) + "/limits");
    for (std::string line; std::getline(limits, line);)
      if (line.rfind("Max open files", 0) == 0) return line;
    return {};
  }

  std::optional<ServerProcess> server;
  asio::io_context io;
};

}  // namespace server_test
