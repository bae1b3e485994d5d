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

TEST(ConfigFile, NamesTheLineOfABadSetting) {
  const std::pair<const char*, const char*> cases[] = {
      {"port = 7000\ncolour = red\n", "line 2: unknown setting 'colour'"},
      {"port = 70000\n", "line 1"},
      {"port = -1\n", "line 1"},
      {"service_code = 12\n", "line 1: the service code is three digits"},
      {"idle_limit_seconds = 60\n", "line 1"},  // shorter than the game's keep-alive
      {"just words\n", "line 1: expected 'key = value'"},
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
  std::ofstream(path) << "port = 7000\nservice_code = 123\n";
  const Config config = configFromCommandLine({"--db", "a.db", "--config", path, "--port", "7100"});
  EXPECT_EQ(config.port, 7100);
  EXPECT_EQ(config.databasePath, "a.db");
  EXPECT_NO_THROW(requireComplete(config));
  std::remove(path.c_str());
}

TEST(CommandLine, RefusesWhatItCannotUse) {
  const std::vector<std::vector<std::string>> cases = {
      {"--port"}, {"--colour", "red"}, {"--config", "/nonexistent/file.conf"}, {"--port", "x"}};
  for (const auto& arguments : cases) EXPECT_THROW(configFromCommandLine(arguments), ConfigError) << arguments[0];
  EXPECT_THROW(requireComplete(configFromCommandLine({})), ConfigError);  // no service code built in
}

}  // namespace
