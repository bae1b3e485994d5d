// The bot's reconnect storm against the real server program: every player logging in at the same
// moment gets in, none refused. How fast is the bot's to report (README), not this test's.

#include <gtest/gtest.h>

#include "server_process_client.h"
#include "tools/bot/storm.h"

namespace server_test {
namespace {

TEST(ReconnectStorm, EveryPlayerLoggingInAtOnceGetsIn) {
  ServerProcess server;
  bot::StormSettings storm;
  storm.server = {asio::ip::make_address("127.0.0.1"), server.gamePort()};
  storm.caFile = server.caFile();
  for (int i = 1; i <= 40; ++i) storm.accounts.push_back({"storm" + std::to_string(i) + "@example.com", "secret" + std::to_string(i)});

  asio::io_context io;
  asio::ssl::context tls = bot::clientTls(server.caFile());
  std::size_t created = 0;
  const asio::ip::tcp::endpoint service(asio::ip::make_address("127.0.0.1"), server.httpPort());
  for (std::size_t i = 0; i < storm.accounts.size(); ++i)
    bot::createAccount(io, tls, service, bot::loopbackSource(i / storm.clientsPerSource), storm.accounts[i],
                       ServerProcess::kServiceCode, [&](const std::string& body) { created += body == "An Account#has been#created"; });
  io.run();
  ASSERT_EQ(created, storm.accounts.size());

  const bot::StormReport report = bot::runStorm(storm);
  EXPECT_EQ(report.loggedIn, storm.accounts.size()) << bot::describe(report);
  EXPECT_EQ(report.refused, 0u);
  EXPECT_EQ(report.unanswered, 0u);
  EXPECT_GT(report.loginsPerSecond(), 0.0);
}

}  // namespace
}  // namespace server_test
