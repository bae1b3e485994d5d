#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "server/core/config.h"

namespace {

using namespace server;

TEST(ConfigFile, SetsWhatItNamesAndSkipsComments) {
  std::istringstream file("# ours\n\nport = 7000\r\n  service_code=042  \nidle_limit_seconds = 300\ndb = /var/d.db\n");
  Config config;
  readConfigFile(file, config);
  EXPECT_EQ(config.port, 7000);
  EXPECT_EQ(config.httpPort, 8080);
  EXPECT_EQ(config.accounts.serviceCode, "042");
  EXPECT_EQ(config.game.idleLimit, std::chrono::seconds(300));
  EXPECT_EQ(config.databasePath, "/var/d.db");
}

TEST(ConfigFile, ServesThisMachineOnlyUnlessAPublicAddressIsChosen) {
  Config config;
  EXPECT_EQ(config.bindAddress, "127.0.0.1");
  std::istringstream file("bind_address = 0.0.0.0\n");
  readConfigFile(file, config);
  EXPECT_EQ(config.bindAddress, "0.0.0.0");
}

TEST(ConfigFile, SetsEveryLimit) {
  std::istringstream file(
      "login_attempts = 3\nlogin_attempts_per_address = 9\nlogin_window_seconds = 60\npending_logins_per_address = 2\n"
      "connections_per_address = 5\nread_budget = 4\noutput_cap_bytes = 8192\nhash_threads = 3\n"
      "hash_memory_mib = 256\nhash_queue = 7\nhttp_connections = 50\nhttp_connections_per_address = 2\n"
      "http_request_seconds = 4\naccount_requests = 30\n");
  Config config;
  readConfigFile(file, config);
  EXPECT_EQ(config.game.loginLimits.attemptsPerAccountAndAddress, 3u);
  EXPECT_EQ(config.game.loginLimits.attemptsPerAddress, 9u);
  EXPECT_EQ(config.game.loginLimits.window, std::chrono::seconds(60));
  EXPECT_EQ(config.game.loginLimits.pendingPerAddress, 2u);
  EXPECT_EQ(config.network.connectionsPerAddress, 5u);
  EXPECT_EQ(config.network.readBudget, 4u);
  EXPECT_EQ(config.network.outputCapBytes, 8192u);
  EXPECT_EQ(config.network.hashThreads, 3u);
  EXPECT_EQ(config.network.hashMemoryBytes, 256u * 1024 * 1024);
  EXPECT_EQ(config.network.hashQueue, 7u);
  EXPECT_EQ(config.network.httpConnections, 50u);
  EXPECT_EQ(config.network.httpConnectionsPerAddress, 2u);
  EXPECT_EQ(config.network.httpRequestTime, std::chrono::seconds(4));
  EXPECT_EQ(config.accounts.requestsPerAddress, 30u);
}

TEST(ConfigFile, HashesNewPasswordsAtTheProductionCostUnlessToldOtherwise) {
  Config config;
  EXPECT_EQ(config.passwordHash.opsLimit, HashCost::interactive().opsLimit);
  EXPECT_EQ(config.passwordHash.memLimit, HashCost::interactive().memLimit);
  EXPECT_EQ(config.passwordHash.memLimit, 64u * 1024 * 1024);
  std::istringstream file("password_hash_ops = 1\npassword_hash_kib = 8\n");
  readConfigFile(file, config);
  EXPECT_EQ(config.passwordHash.opsLimit, HashCost::lowest().opsLimit);
  EXPECT_EQ(config.passwordHash.memLimit, HashCost::lowest().memLimit);
}

TEST(ConfigFile, NamesTheLineOfABadSetting) {
  const std::pair<const char*, const char*> cases[] = {
      {"port = 7000\ncolour = red\n", "line 2: unknown setting 'colour'"},
      {"port = 70000\n", "line 1"},
      {"port = -1\n", "line 1"},
      {"service_code = 12\n", "line 1: the service code is three digits"},
      {"idle_limit_seconds = 60\n", "line 1"},  // shorter than the game's keep-alive
      {"just words\n", "line 1: expected 'key = value'"},
      {"public_address = http://accounts.example.org/\n", "line 1: the public address is https://host/"},
      {"public_address = https://accounts.example.org\n", "line 1: the public address is https://host/"},
      {"smtp_url = http://mail.example.org\n", "line 1: smtp_url is"},
      {"reset_link_minutes = 0\n", "line 1"},
      {"mail_from = not an address\n", "line 1: mail_from"},
      {"read_budget = 0\n", "line 1"},  // a session that may hand on nothing would never be read
      {"connections_per_address = x\n", "line 1"},
      {"password_hash_ops = 0\n", "line 1"},  // below the least the library can hash with
      {"password_hash_kib = 7\n", "line 1"},
  };
  for (const auto& [text, message] : cases) {
    std::istringstream file(text);
    Config config;
    try {
      readConfigFile(file, config);
      ADD_FAILURE() << text;
    } catch (const ConfigError& error) {
      EXPECT_NE(std::string(error.what()).find(message), std::string::npos) << error.what();
    }
  }
}

TEST(CommandLine, LaterOptionsOverrideTheConfigFile) {
  const std::string path = ::testing::TempDir() + "dominoes-server-config-test.conf";
  std::ofstream(path) << "port = 7000\nservice_code = 123\ntls_certificate = s.pem\ntls_key = s.key\n";
  const Config config = configFromCommandLine({"--db", "a.db", "--config", path, "--port", "7100"});
  EXPECT_EQ(config.port, 7100);
  EXPECT_EQ(config.databasePath, "a.db");
  EXPECT_EQ(config.tlsCertificate, "s.pem");
  EXPECT_EQ(config.tlsKey, "s.key");
  EXPECT_NO_THROW(requireComplete(config));
  std::remove(path.c_str());
}

TEST(CommandLine, RefusesWhatItCannotUse) {
  const std::vector<std::vector<std::string>> cases = {
      {"--port"}, {"--colour", "red"}, {"--config", "/nonexistent/file.conf"}, {"--port", "x"}};
  for (const auto& arguments : cases) EXPECT_THROW(configFromCommandLine(arguments), ConfigError) << arguments[0];
  EXPECT_THROW(requireComplete(configFromCommandLine({})), ConfigError);  // no service code built in
  // Without a certificate there is no plain-text port to run instead.
  Config withoutTls;
  withoutTls.accounts.serviceCode = "123";
  EXPECT_THROW(requireComplete(withoutTls), ConfigError);
  withoutTls.tlsCertificate = "s.pem";
  EXPECT_THROW(requireComplete(withoutTls), ConfigError);
  // Mail goes one way only.
  Config twoWays = withoutTls;
  twoWays.tlsKey = "s.key";
  ASSERT_NO_THROW(requireComplete(twoWays));
  twoWays.mail.outbox = "/tmp/outbox";
  twoWays.mail.smtpUrl = "smtps://mail.example.org:465";
  EXPECT_THROW(requireComplete(twoWays), ConfigError);
}

}  // namespace
