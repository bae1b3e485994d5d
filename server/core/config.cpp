/*
 * Builds the server's Config from text. configFromCommandLine() takes the options in order; its
 * direct settings and each line split by readConfigFile() all end in set(), which finds the key in
 * one table of setters that check, convert and store the value. A bad value is thrown as
 * ConfigError with the option or line it came from in front. requireComplete() is a separate step
 * for the finished Config, because a required setting may come from any of the options.
 */
#include "server/core/config.h"

#include <charconv>
#include <fstream>
#include <functional>
#include <map>
#include <type_traits>

#include <sodium.h>

#include "server/core/credentials.h"

namespace server {
namespace {

// The result is a view into the caller's text, so that text must outlive it. Dropping "\r" lets
// files with Windows line ends read like others.
std::string_view trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t' || text.front() == '\r')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r')) text.remove_suffix(1);
  return text;
}

// Both limits are allowed values. `where` names the line or option and serves only the error text.
long long wholeNumber(std::string_view value, long long lowest, long long highest, const std::string& where) {
  long long number = 0;
  const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
  // from_chars stops at the first character that is no digit, so "12x" parses as 12 and is caught
  // by comparing `end` with the end of the value. A number too large for long long comes back as
  // an error, not as a wrapped value.
  if (value.empty() || error != std::errc{} || end != value.data() + value.size() || number < lowest || number > highest)
    throw ConfigError(where + ": expected a whole number from " + std::to_string(lowest) + " to " +
                      std::to_string(highest) + ", not '" + std::string(value) + "'");
  return number;
}

std::uint16_t portNumber(std::string_view value, const std::string& where) {
  // The range check comes before the cast, so no port is cut down to 16 bits.
  return static_cast<std::uint16_t>(wholeNumber(value, 0, 65535, where));  // 0: any free port
}

using Setter = std::function<void(Config&, std::string_view, const std::string&)>;

// A setter for a whole number, or a number of seconds, kept where `field` points in the config.
template <class Field>
Setter number(Field field, long long lowest, long long highest) {
  // Captures by copy, because the setter lives on in the static table after this call has
  // returned. The cast does not check anything itself: the limits given in the table must fit the
  // field's type.
  return [=](Config& c, std::string_view v, const std::string& w) {
    auto& value = field(c);
    value = static_cast<std::remove_reference_t<decltype(value)>>(wholeNumber(v, lowest, highest, w));
  };
}
template <class Field>
Setter seconds(Field field, long long lowest, long long highest) {
  return [=](Config& c, std::string_view v, const std::string& w) {
    field(c) = std::chrono::seconds(wholeNumber(v, lowest, highest, w));
  };
}

// Makes a function that gives a reference to a member, which may be nested, as in
// game.match.moveLimit. The `auto&` return type matters: the setters assign through it, and a
// plain `auto` would return a copy.
#define FIELD(member) [](Config& c) -> auto& { return c.member; }

// The table is built on the first call and shared afterwards. std::less<> lets find() take a
// string_view without making a std::string. A new setting needs one entry here, with limits that
// suit its use: the idle limit, for one, starts at 121 seconds because the game pings every 120.
const std::map<std::string, Setter, std::less<>>& setters() {
  static const std::map<std::string, Setter, std::less<>> table{
      {"port", [](Config& c, std::string_view v, const std::string& w) { c.port = portNumber(v, w); }},
      {"http_port", [](Config& c, std::string_view v, const std::string& w) { c.httpPort = portNumber(v, w); }},
      {"bind_address", [](Config& c, std::string_view v, const std::string&) { c.bindAddress = v; }},
      {"db", [](Config& c, std::string_view v, const std::string&) { c.databasePath = v; }},
      {"tls_certificate", [](Config& c, std::string_view v, const std::string&) { c.tlsCertificate = v; }},
      {"tls_key", [](Config& c, std::string_view v, const std::string&) { c.tlsKey = v; }},
      {"public_address",
       [](Config& c, std::string_view v, const std::string& w) {
         if (!v.starts_with("https://") || !v.ends_with("/"))
           throw ConfigError(w + ": the public address is https://host/ (with the last slash)");
         c.accounts.publicAddress = v;
       }},
      {"mail_from",
       [](Config& c, std::string_view v, const std::string& w) {
         // normalisedEmail() serves only as a check here; the address is kept as written, capitals
         // included.
         if (!normalisedEmail(v)) throw ConfigError(w + ": mail_from is an e-mail address");
         c.accounts.mailFrom = v;
       }},
      {"reset_link_minutes",
       [](Config& c, std::string_view v, const std::string& w) {
         // At most seven days, 10080 minutes. The duration converts to seconds by itself, so 90 is
         // stored as 5400 seconds.
         c.accounts.resetLinkLifetime = std::chrono::minutes(wholeNumber(v, 1, 7 * 24 * 60, w));
       }},
      {"outbox", [](Config& c, std::string_view v, const std::string&) { c.mail.outbox = v; }},
      {"smtp_url",
       [](Config& c, std::string_view v, const std::string& w) {
         if (!v.starts_with("smtp://") && !v.starts_with("smtps://"))
           throw ConfigError(w + ": smtp_url is smtps://host:port or smtp://host:port");
         c.mail.smtpUrl = v;
       }},
      {"smtp_user", [](Config& c, std::string_view v, const std::string&) { c.mail.smtpUser = v; }},
      {"smtp_password", [](Config& c, std::string_view v, const std::string&) { c.mail.smtpPassword = v; }},
      {"smtp_ca_file", [](Config& c, std::string_view v, const std::string&) { c.mail.smtpCaFile = v; }},
      {"service_code",
       [](Config& c, std::string_view v, const std::string& w) {
         if (!isServiceCode(v)) throw ConfigError(w + ": the service code is three digits");
         c.accounts.serviceCode = v;
       }},
      {"max_sessions", number(FIELD(game.maxSessions), 1, 100000)},
      {"login_deadline_seconds", seconds(FIELD(game.loginDeadline), 1, 3600)},
      {"idle_limit_seconds", seconds(FIELD(game.idleLimit), 121, 86400)},
      {"login_attempts", number(FIELD(game.loginLimits.attemptsPerAccountAndAddress), 1, 1000)},
      {"login_attempts_per_address", number(FIELD(game.loginLimits.attemptsPerAddress), 1, 100000)},
      {"login_window_seconds", seconds(FIELD(game.loginLimits.window), 1, 86400)},
      {"pending_logins_per_address", number(FIELD(game.loginLimits.pendingPerAddress), 1, 1000)},
      {"account_requests", number(FIELD(accounts.requestsPerAddress), 1, 100000)},
      {"connections_per_address", number(FIELD(network.connectionsPerAddress), 1, 100000)},
      {"read_budget", number(FIELD(network.readBudget), 1, 1000)},
      {"output_cap_bytes", number(FIELD(network.outputCapBytes), 4096, 1 << 30)},
      {"hash_threads", number(FIELD(network.hashThreads), 0, 256)},
      {"hash_memory_mib",
       [](Config& c, std::string_view v, const std::string& w) {
         // The setting is in MiB and the field in bytes: 64 becomes 67108864. The factor is
         // applied after the range check, so the limits are in MiB too.
         c.network.hashMemoryBytes = static_cast<std::size_t>(wholeNumber(v, 64, 1 << 20, w)) * 1024 * 1024;
       }},
      {"hash_queue", number(FIELD(network.hashQueue), 0, 100000)},
      {"password_hash_ops", number(FIELD(passwordHash.opsLimit), crypto_pwhash_OPSLIMIT_MIN, 1000)},
      {"password_hash_kib",
       [](Config& c, std::string_view v, const std::string& w) {
         // libsodium gives its minimum in bytes, so it is divided by 1024 to compare with a value
         // in KiB. 65536 KiB is stored as 67108864 bytes.
         c.passwordHash.memLimit =
             static_cast<std::size_t>(wholeNumber(v, crypto_pwhash_MEMLIMIT_MIN / 1024, 1 << 22, w)) * 1024;
       }},
      {"http_connections", number(FIELD(network.httpConnections), 1, 100000)},
      {"http_connections_per_address", number(FIELD(network.httpConnectionsPerAddress), 1, 100000)},
      {"http_request_seconds", seconds(FIELD(network.httpRequestTime), 1, 600)},
      {"match_opening_seconds", seconds(FIELD(game.match.openingLimit), 1, 3600)},
      {"match_move_seconds", seconds(FIELD(game.match.moveLimit), 1, 3600)},
      {"match_acknowledge_seconds", seconds(FIELD(game.match.acknowledgeLimit), 1, 3600)},
      {"match_next_deal_seconds", seconds(FIELD(game.match.nextDealPause), 0, 60)},
  };
  return table;
}

#undef FIELD

// A key given twice is simply set twice, so the later value stays.
void set(Config& config, std::string_view key, std::string_view value, const std::string& where) {
  const auto found = setters().find(key);
  if (found == setters().end()) throw ConfigError(where + ": unknown setting '" + std::string(key) + "'");
  found->second(config, value, where);
}

}  // namespace

void readConfigFile(std::istream& in, Config& config) {
  std::string line;
  // Skipped lines are counted as well, so the number in an error matches the one an editor shows.
  for (int number = 1; std::getline(in, line); ++number) {
    const std::string_view text = trimmed(line);
    // Only a whole line can be a comment. In "port = 6510 # game" the value is "6510 # game",
    // which the port's setter refuses.
    if (text.empty() || text.front() == '#') continue;
    const std::string where = "line " + std::to_string(number);
    // Splits at the first "=", so a value may hold more of them: "smtp_password = a=b" gives
    // "a=b".
    const std::size_t equals = text.find('=');
    if (equals == std::string_view::npos) throw ConfigError(where + ": expected 'key = value'");
    set(config, trimmed(text.substr(0, equals)), trimmed(text.substr(equals + 1)), where);
  }
}

Config configFromCommandLine(const std::vector<std::string>& arguments) {
  static const std::map<std::string, std::string, std::less<>> kOptionKeys{
      {"--port", "port"}, {"--http-port", "http_port"}, {"--db", "db"}};
  Config config;
  // Options come in pairs of name and value, and each is applied as it is met. With "--port 7000
  // --config FILE" a port in the file wins; the other way round 7000 does.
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

// Call it after all options are read; the setters cannot tell whether a missing setting is still
// to come.
void requireComplete(const Config& config) {
  if (config.accounts.serviceCode.empty())
    throw ConfigError("service_code is not set: put the account service's code in the --config file");
  if (config.tlsCertificate.empty() || config.tlsKey.empty())
    throw ConfigError("tls_certificate and tls_key are not set: both ports speak TLS only");
  // Having neither passes, since mail is optional.
  if (!config.mail.outbox.empty() && !config.mail.smtpUrl.empty())
    throw ConfigError("outbox and smtp_url are both set: mail goes to one of them");
}

}  // namespace server
