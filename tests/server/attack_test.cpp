// Attacks on the real server program over loopback, each from an attacker's address of its own, with
// a well-behaved player from another address served meanwhile. Counts are bounded and every test
// stops by itself; the bounds on time are generous, the outcomes are what is checked.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>
#include <vector>

#include "server/core/account_service.h"
#include "server/core/server.h"
#include "server_process_client.h"

namespace server_test {
namespace {

using namespace std::chrono_literals;
using namespace server;

using Attack = AgainstTheServer;

TEST_F(Attack, WrongPasswordsFromOneAddressAtOnceNeitherStarveALoginNorGetChecked) {
  start("connections_per_address = 1000\n");
  std::vector<std::unique_ptr<TlsTestClient>> guesses;
  for (int i = 0; i < 300; ++i) guesses.push_back(loggingIn(*server, "ana@example.com", "guess" + std::to_string(i), kAttacker));
  playerLogsIn();
  for (const auto& guess : guesses) {
    const auto answer = guess->next<protocol::StatusFatalError>();
    ASSERT_TRUE(answer);
    EXPECT_TRUE(answer->message == kTooManyLogins || answer->message == kWrongLogin) << answer->message;
  }
  // The per-address cap let four checks through at a time, and the account's count stopped at five.
  EXPECT_LE(server->logLinesWith("refused: wrong address or password"), 5u);
  EXPECT_TRUE(serverRuns());
}

TEST_F(Attack, ParallelGuessesAtOneAccountAreHeldToTheLimitAndTheOwnerStillGetsIn) {
  start("pending_logins_per_address = 100\nconnections_per_address = 100\n");
  std::vector<std::unique_ptr<TlsTestClient>> guesses;
  for (int i = 0; i < 40; ++i) guesses.push_back(loggingIn(*server, "ana@example.com", "guess" + std::to_string(i), kAttacker));
  std::size_t tooMany = 0;
  for (const auto& guess : guesses) {
    const auto answer = guess->next<protocol::StatusFatalError>();
    ASSERT_TRUE(answer);
    tooMany += answer->message == kTooManyLogins;
  }
  EXPECT_EQ(tooMany, 35u);
  EXPECT_TRUE(server->logShows("refused: wrong address or password"));
  EXPECT_EQ(server->logLinesWith("refused: wrong address or password"), 5u);

  // The attacker's address is slowed, even with the right password; the owner's is not.
  auto fromAttacker = loggingIn(*server, "ana@example.com", "secret12", kAttacker);
  EXPECT_EQ(fromAttacker->next<protocol::StatusFatalError>().value_or(protocol::StatusFatalError{}).message, kTooManyLogins);
  playerLogsIn();
}

TEST_F(Attack, AFloodOfRequestsDelaysOnlyItsSender) {
  start();
  ASSERT_EQ(createAccount(*server, "flood@example.com", "secret34"), kAccountCreated);
  // The flooder: more character-list requests than the socket buffers hold, its answers read as
  // they come, on a thread of its own.
  asio::io_context floodIo;
  asio::ssl::context tls = bot::clientTls(server->caFile());
  auto flooder = std::make_shared<bot::BotClient>(floodIo, tls, asio::ip::tcp::endpoint(asio::ip::make_address("127.0.0.1"), server->gamePort()),
                                                  asio::ip::make_address(kAttacker));
  const std::size_t floodBytes = 16 * 1024 * 1024;
  std::atomic<bool> loggedIn = false;
  flooder->onMessage([&](const protocol::ServerMessage& message) {
    if (!loggedIn && std::holds_alternative<protocol::StatusLoginOk>(message)) {
      loggedIn = true;
      flooder->sendBytes(protocol::Bytes(floodBytes, protocol::MsgCharsRequest::kId));
    }
  });
  flooder->connect([&](asio::error_code error) {
    if (!error) flooder->send(bot::loginMessage({"flood@example.com", "secret34"}));
  });
  std::thread floodThread([&] { floodIo.run(); });
  for (int i = 0; i < 300 && flooder->bytesSent() < 1024 * 1024; ++i) std::this_thread::sleep_for(50ms);
  if (!loggedIn) {
    asio::post(floodIo, [&] { flooder->close(); });
    floodThread.join();
    FAIL() << "the flooder could not log in";
  }

  auto player = loggingIn(*server, "ana@example.com", "secret12", kPlayer);
  ASSERT_TRUE(player->next<protocol::StatusLoginOk>());
  const auto asked = Clock::now();
  player->write(protocol::ClientMessage{protocol::MsgCharsRequest{}});
  EXPECT_TRUE(player->next<protocol::StatusCharSlots>());
  EXPECT_LT(Clock::now() - asked, 1500ms) << "the player's request waited behind the flood";
  // The server reads the flood only as fast as it answers it, so the flooder is still sending.
  EXPECT_LT(flooder->bytesSent(), floodBytes);
  asio::post(floodIo, [&] { flooder->close(); });
  floodThread.join();
  EXPECT_TRUE(serverRuns());
}

TEST_F(Attack, IdleConnectionsFromOneAddressLeaveRoomForEveryoneElseAndTimeOut) {
  start("max_sessions = 100\nlogin_deadline_seconds = 2\n");
  std::vector<std::unique_ptr<SilentConnection>> idle;
  for (int i = 0; i < 150; ++i) idle.push_back(std::make_unique<SilentConnection>(io, server->gamePort(), kAttacker));
  playerLogsIn();
  // Past the address's sixteen, each is closed at once; the sixteen that stay silent are cut off when
  // their login deadline passes.
  const auto began = Clock::now();
  for (const auto& connection : idle) EXPECT_TRUE(connection->closedByServer());
  EXPECT_LT(Clock::now() - began, 15s);
  EXPECT_EQ(server->logLinesWith("refused: too many connections from the address"), idle.size() - 16);
}

TEST_F(Attack, AcceptWaitsInsteadOfSpinningWhenDescriptorsRunOut) {
  start("connections_per_address = 1000\n", ServerProcess::FileLimit{48, 96});
  EXPECT_NE(serverFileLimits().find(" 96 "), std::string::npos) << serverFileLimits();  // raised to the hard limit

  std::vector<std::unique_ptr<SilentConnection>> hoard;
  for (int i = 0; i < 140; ++i) hoard.push_back(std::make_unique<SilentConnection>(io, server->gamePort(), kAttacker));
  EXPECT_TRUE(server->logShows("Too many open files"));
  const auto busyBefore = serverProcessorTime();
  const auto wallBefore = Clock::now();
  std::this_thread::sleep_for(2s);
  const auto used = serverProcessorTime() - busyBefore;
  const std::chrono::duration<double> wall = Clock::now() - wallBefore;
  EXPECT_LT(used.count(), 0.4 * wall.count()) << "the accept loop spins";

  // The player waits in the backlog; once the hoard lets go the server takes it.
  std::thread release([&] {
    std::this_thread::sleep_for(500ms);
    hoard.clear();
  });
  auto player = loggingIn(*server, "ana@example.com", "secret12", kPlayer);
  release.join();
  EXPECT_TRUE(player->next<protocol::StatusLoginOk>());
  EXPECT_TRUE(serverRuns());
}

TEST_F(Attack, IdleAccountServiceConnectionsAreCappedAndTimedOut) {
  start("http_request_seconds = 2\n");
  std::vector<std::unique_ptr<SilentConnection>> idle;
  for (int i = 0; i < 300; ++i) idle.push_back(std::make_unique<SilentConnection>(io, server->httpPort(), kAttacker));
  EXPECT_EQ(createAccount(*server, "bea@example.com", "secret56", kPlayer), kAccountCreated);
  playerLogsIn();
  // All but the address's eight were closed at once, and those eight when their time ran out.
  const auto began = Clock::now();
  for (const auto& connection : idle) EXPECT_TRUE(connection->closedByServer());
  EXPECT_LT(Clock::now() - began, 15s);
}

TEST_F(Attack, BytesAfterAnAccountRequestRefuseItHoweverTheyArrive) {
  start();
  TlsTestClient web(server->httpPort(), server->caFile(), kPlayer);
  web.write(accountRequest("cy@example.com", "secret78"));
  std::this_thread::sleep_for(20ms);  // a read of its own
  web.write(std::string_view("GET / HTTP/1.1\r\n\r\n"));
  const std::string reply = web.readToEnd();
  EXPECT_EQ(reply.substr(0, 12), "HTTP/1.1 400") << reply;
  // No account was made from the refused request.
  EXPECT_EQ(createAccount(*server, "cy@example.com", "secret78", kPlayer), kAccountCreated);
}

TEST_F(Attack, AccountCreationIsLimitedPerAddressFromTheStartOfEachRequest) {
  start("http_connections_per_address = 20\n");
  std::vector<std::unique_ptr<TlsTestClient>> requests;
  for (int i = 0; i < 15; ++i) requests.push_back(std::make_unique<TlsTestClient>(server->httpPort(), server->caFile(), kAttacker));
  for (int i = 0; i < 15; ++i) requests[i]->write(accountRequest("many" + std::to_string(i) + "@example.com", "secret12"));
  std::size_t created = 0, tooMany = 0;
  for (const auto& request : requests) {
    const std::string body = replyBody(request->readToEnd());
    created += body == kAccountCreated;
    tooMany += body == kTooManyRequests;
  }
  EXPECT_EQ(created, 10u);
  EXPECT_EQ(tooMany, 5u);
  // An address that is taken says so, in the words the game shows.
  EXPECT_EQ(createAccount(*server, "ana@example.com", "other123", kPlayer), kAccountExists);
}

}  // namespace
}  // namespace server_test
