#include "server/core/config.h"

#include <charconv>
#include <fstream>
#include <functional>
#include <map>

namespace server {
namespace {

std::string_view trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t' || text.front() == '\r')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r')) text.remove_suffix(1);
  return text;
}

long long wholeNumber(std::string_view value, long long lowest, long long highest, const std::string& where) {
  long long number = 0;
  const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
  if (value.empty() || error != std::errc{} || end != value.data() + value.size() || number < lowest || number > highest)
    throw ConfigError(where + ": expected a whole number from " + std::to_string(lowest) + " to " +
                      std::to_string(highest) + ", not '" + std::string(value) + "'");
  return number;
}

std::uint16_t portNumber(std::string_view value, const std::string& where) {
  return static_cast<std::uint16_t>(wholeNumber(value, 0, 65535, where));  // 0: any free port
}

using Setter = std::function<void(Config&, std::string_view, const std::string&)>;

const std::map<std::string, Setter, std::less<>>& setters() {
  static const std::map<std::string, Setter, std::less<>> table{
      {"port", [](Config& c, std::string_view v, const std::string& w) { c.port = portNumber(v, w); }},
      {"http_port", [](Config& c, std::string_view v, const std::string& w) { c.httpPort = portNumber(v, w); }},
      {"bind_address", [](Config& c, std::string_view v, const std::string&) { c.bindAddress = v; }},
      {"db", [](Config& c, std::string_view v, const std::string&) { c.databasePath = v; }},
      {"service_code",
       [](Config& c, std::string_view v, const std::string& w) {
         if (!isServiceCode(v)) throw ConfigError(w + ": the service code is three digits");
         c.accounts.serviceCode = v;
       }},
      {"max_sessions",
       [](Config& c, std::string_view v, const std::string& w) { c.game.maxSessions = wholeNumber(v, 1, 100000, w); }},
      {"login_deadline_seconds",
       [](Config& c, std::string_view v, const std::string& w) {
         c.game.loginDeadline = std::chrono::seconds(wholeNumber(v, 1, 3600, w));
       }},
      {"idle_limit_seconds",
       [](Config& c, std::string_view v, const std::string& w) {
         c.game.idleLimit = std::chrono::seconds(wholeNumber(v, 121, 86400, w));
       }},
      {"login_attempts",
       [](Config& c, std::string_view v, const std::string& w) { c.game.loginAttempts = wholeNumber(v, 1, 1000, w); }},
      {"login_window_seconds",
       [](Config& c, std::string_view v, const std::string& w) {
         c.game.loginWindow = std::chrono::seconds(wholeNumber(v, 1, 86400, w));
       }},
      {"account_requests",
       [](Config& c, std::string_view v, const std::string& w) {
         c.accounts.requestsPerAddress = wholeNumber(v, 1, 100000, w);
       }},
  };
  return table;
}

void set(Config& config, std::string_view key, std::string_view value, const std::string& where) {
  const auto found = setters().find(key);
  if (found == setters().end()) throw ConfigError(where + ": unknown setting '" + std::string(key) + "'");
  found->second(config, value, where);
}

}  // namespace

void readConfigFile(std::istream& in, Config& config) {
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    const std::string_view text = trimmed(line);
    if (text.empty() || text.front() == '#') continue;
    const std::string where = "line " + std::to_string(number);
    const std::size_t equals = text.find('=');
    if (equals == std::string_view::npos) throw ConfigError(where + ": expected 'key = value'");
    set(config, trimmed(text.substr(0, equals)), trimmed(text.substr(equals + 1)), where);
  }
}

Config configFromCommandLine(const std::vector<std::string>& arguments) {
  static const std::map<std::string, std::string, std::less<>> kOptionKeys{
      {"--port", "port"}, {"--http-port", "http_port"}, {"--db", "db"}};
  Config config;
  for (std::size_t i = 0; i < arguments.size(); i += 2) {
    const std::string& option = arguments[i];
    if (i + 1 >= arguments.size()) throw ConfigError(option + " needs a value");
    const std::string& value = arguments[i + 1];
    if (option == "--config") {
      std::ifstream file(value);
      if (!file) throw ConfigError("cannot read " + value);
      try {
        readConfigFile(file, config);
      } catch (const ConfigError& error) {
        throw ConfigError(value + ", " + error.what());
      }
    } else if (const auto key = kOptionKeys.find(option); key != kOptionKeys.end()) {
      set(config, key->second, value, option);
    } else {
      throw ConfigError("unknown option " + option);
    }
  }
  return config;
}

void requireComplete(const Config& config) {
  if (config.accounts.serviceCode.empty())
    throw ConfigError("service_code is not set: put the account service's code in the --config file");
}

}  // namespace server
