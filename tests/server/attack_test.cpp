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
  std::vector<std::unique_ptr<WireClient>> guesses;
  for (int i = 0; i < 300; ++i) guesses.push_back(loggingIn(io, *server, "ana@example.com", "guess" + std::to_string(i), kAttacker));
  playerLogsIn();
  for (const auto& guess : guesses) {
    const auto answer = guess->next<protocol::StatusFatalError>();
    ASSERT_TRUE(answer);
    EXPECT_TRUE(answer->message == kTooManyLogins || answer->message == kWrongLogin) << answer->message;
  }
  // The per-address cap let four checks through at a time, and the account's count stopped at five.
  EXPECT_LE(server->logLinesWith("login refused, wrong address or password"), 5u);
  EXPECT_TRUE(server->running());
}

TEST_F(Attack, ParallelGuessesAtOneAccountAreHeldToTheLimitAndTheOwnerStillGetsIn) {
  start("pending_logins_per_address = 100\nconnections_per_address = 100\n");
  std::vector<std::unique_ptr<WireClient>> guesses;
  for (int i = 0; i < 40; ++i) guesses.push_back(loggingIn(io, *server, "ana@example.com", "guess" + std::to_string(i), kAttacker));
  std::size_t tooMany = 0;
  for (const auto& guess : guesses) {
    const auto answer = guess->next<protocol::StatusFatalError>();
    ASSERT_TRUE(answer);
    tooMany += answer->message == kTooManyLogins;
  }
  EXPECT_EQ(tooMany, 35u);
  EXPECT_EQ(server->logLinesWith("login refused, wrong address or password"), 5u);

  // The attacker's address is slowed, even with the right password; the owner's is not.
  auto fromAttacker = loggingIn(io, *server, "ana@example.com", "secret12", kAttacker);
  EXPECT_EQ(fromAttacker->next<protocol::StatusFatalError>().value_or(protocol::StatusFatalError{}).message, kTooManyLogins);
  playerLogsIn();
}

TEST_F(Attack, AFloodOfRequestsDelaysOnlyItsSender) {
  start();
  ASSERT_EQ(createAccount(io, *server, "flood@example.com", "secret34"), kAccountCreated);
  auto flooder = loggingIn(io, *server, "flood@example.com", "secret34", kAttacker);
  ASSERT_TRUE(flooder->next<protocol::StatusLoginOk>());
  // More character-list requests than the socket buffers hold, written while the answers are read away
  // on another thread.
  const protocol::Bytes flood(16 * 1024 * 1024, protocol::MsgCharsRequest::kId);
  std::atomic<bool> floodTaken = false;
  std::thread writer([&] { floodTaken = flooder->tryWrite(flood); });
  std::thread reader([&] { flooder->closedByServer(); });
  std::this_thread::sleep_for(200ms);  // the flood under way

  auto player = loggingIn(io, *server, "ana@example.com", "secret12", kPlayer);
  ASSERT_TRUE(player->next<protocol::StatusLoginOk>());
  const auto asked = Clock::now();
  player->write(protocol::ClientMessage{protocol::MsgCharsRequest{}});
  EXPECT_TRUE(player->next<protocol::StatusCharSlots>());
  // The server reads the flood only as fast as it answers it, so the flooder is still writing.
  EXPECT_FALSE(floodTaken);
  EXPECT_LT(Clock::now() - asked, 1500ms) << "the player's request waited behind the flood";
  flooder->close();
  writer.join();
  reader.join();
  EXPECT_TRUE(server->running());
}

TEST_F(Attack, IdleConnectionsFromOneAddressLeaveRoomForEveryoneElseAndTimeOut) {
  start("max_sessions = 100\nlogin_deadline_seconds = 2\n");
  std::vector<std::unique_ptr<WireClient>> idle;
  for (int i = 0; i < 150; ++i) idle.push_back(std::make_unique<WireClient>(io, server->gamePort(), kAttacker));
  playerLogsIn();
  // Past the address's sixteen, each is told the server is full at once.
  std::size_t turnedAway = 0;
  for (std::size_t i = 16; i < idle.size(); ++i) turnedAway += idle[i]->next<protocol::StatusServerFull>().has_value();
  EXPECT_EQ(turnedAway, idle.size() - 16);
  // The sixteen that stay silent are cut off when their login deadline passes.
  for (std::size_t i = 0; i < 16; ++i) EXPECT_TRUE(idle[i]->closedByServer()) << i;
}

TEST_F(Attack, AcceptWaitsInsteadOfSpinningWhenDescriptorsRunOut) {
  server.emplace("connections_per_address = 1000\n", 48, 96);
  EXPECT_NE(server->fileLimitLine().find(" 96 "), std::string::npos) << server->fileLimitLine();  // raised at start
  ASSERT_EQ(createAccount(io, *server, "ana@example.com", "secret12"), kAccountCreated);

  std::vector<std::unique_ptr<WireClient>> hoard;
  for (int i = 0; i < 140; ++i) hoard.push_back(std::make_unique<WireClient>(io, server->gamePort(), kAttacker));
  std::this_thread::sleep_for(500ms);  // the server has taken what descriptors it has
  const auto busyBefore = server->processorTime();
  const auto wallBefore = Clock::now();
  std::this_thread::sleep_for(2s);
  const auto used = server->processorTime() - busyBefore;
  const std::chrono::duration<double> wall = Clock::now() - wallBefore;
  EXPECT_LT(used.count(), 0.4 * wall.count()) << "the accept loop spins";
  EXPECT_GE(server->logLinesWith("failed: Too many open files"), 1u);

  // The player waits in the backlog; once the hoard lets go the server takes it.
  auto player = loggingIn(io, *server, "ana@example.com", "secret12", kPlayer);
  hoard.clear();
  EXPECT_TRUE(player->next<protocol::StatusLoginOk>());
  EXPECT_TRUE(server->running());
}

TEST_F(Attack, IdleAccountServiceConnectionsAreCappedAndTimedOut) {
  start("http_request_seconds = 2\n");
  std::vector<std::unique_ptr<WireClient>> idle;
  for (int i = 0; i < 300; ++i) idle.push_back(std::make_unique<WireClient>(io, server->httpPort(), kAttacker));
  EXPECT_EQ(createAccount(io, *server, "bea@example.com", "secret56", kPlayer), kAccountCreated);
  playerLogsIn();
  // All but the address's eight were closed at once, and those eight when their time ran out.
  const auto began = Clock::now();
  for (const auto& connection : idle) EXPECT_TRUE(connection->closedByServer());
  EXPECT_LT(Clock::now() - began, 10s);
}

TEST_F(Attack, BytesAfterAnAccountRequestRefuseItHoweverTheyArrive) {
  start();
  WireClient web(io, server->httpPort(), kPlayer);
  web.write(accountRequest("cy@example.com", "secret78"));
  std::this_thread::sleep_for(20ms);  // a read of its own
  web.write(std::string_view("GET / HTTP/1.1\r\n\r\n"));
  const std::string reply = web.readToEnd();
  EXPECT_EQ(reply.substr(0, 12), "HTTP/1.1 400") << reply;
  // No account was made from the refused request.
  EXPECT_EQ(createAccount(io, *server, "cy@example.com", "secret78", kPlayer), kAccountCreated);
}

TEST_F(Attack, AccountCreationIsLimitedPerAddressFromTheStartOfEachRequest) {
  start("http_connections_per_address = 20\n");
  std::vector<std::unique_ptr<WireClient>> requests;
  for (int i = 0; i < 15; ++i) {
    requests.push_back(std::make_unique<WireClient>(io, server->httpPort(), kAttacker));
    requests.back()->write(accountRequest("many" + std::to_string(i) + "@example.com", "secret12"));
  }
  std::size_t created = 0, tooMany = 0;
  for (const auto& request : requests) {
    const std::string body = replyBody(request->readToEnd());
    created += body == kAccountCreated;
    tooMany += body == kTooManyRequests;
  }
  EXPECT_EQ(created, 10u);
  EXPECT_EQ(tooMany, 5u);
  // An address that is taken says so, in the words the game shows.
  EXPECT_EQ(createAccount(io, *server, "ana@example.com", "other123", kPlayer), kAccountExists);
}

}  // namespace
}  // namespace server_test
