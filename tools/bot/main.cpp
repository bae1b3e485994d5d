// dominoes-bot: many game clients from one process against a running server.
//
//   dominoes-bot --storm N --ca FILE [--port 6510] [--http-port 8080] [--service-code CODE]
//                [--per-address 4] [--timeout 60]
//   dominoes-bot --tables N --ca FILE [--matches 1] [--style quick|tavrin|straight6|500|250]
//                [--partners 0|1] [--logins-at-once 64] [--first 0] [--think-ms 0] [--port ...] [--service-code CODE] [--timeout 600]
//
// The storm:
// --ca names the authority the server's certificate is checked against (PEM), as the game checks it.
// With --service-code it first makes the N accounts it logs in with (bot1@bots.example ... over the
// account service, a few at a time, from the same source addresses as the logins); without, they must
// exist already. Then every client connects and logs in at the same moment, and the report says how
// many got in, how many were refused and why, and how long it all took.
//
// The tables: 4 N bots (bot1@bots.example ...) log in, make their characters when they have none and
// play --matches whole matches a table, all tables at once; the report gives the clients held at once,
// the matches at play at once, the relay's latency (p50, p99) and logins a second. It exits non-zero
// when a match was not played to its end or a bot found the server's messages disagreeing with the rules.
// --first K starts at bot K + 1, so that several bot processes can load one server together.
// --think-ms N makes a seat on turn wait before it plays or leads, as a player would: N ms on average,
// each wait drawn between N/2 and 3N/2 (the game's own computer opponents take 500 ms); without it every
// move goes at once, as fast as the server answers.

#include <charconv>
#include <iostream>
#include <map>
#include <string>

#include "tools/bot/account_request.h"
#include "tools/bot/match_run.h"
#include "tools/bot/storm.h"

namespace {

struct Options {
  std::size_t storm = 0;
  std::size_t tables = 0;
  int matches = 1;
  common::GameStyle style = common::GameStyle::QuickGame;
  bool partners = false;
  std::size_t loginsAtOnce = 64;
  std::size_t first = 0;
  std::uint16_t port = 6510;
  std::uint16_t httpPort = 8080;
  std::string serviceCode;
  std::string caFile;
  std::size_t perAddress = 4;
  int timeoutSeconds = 60;
  bool timeoutGiven = false;
  int thinkMilliseconds = 0;
};

common::GameStyle styleNamed(const std::string& name) {
  static const std::map<std::string, common::GameStyle> kStyles{
      {"quick", common::GameStyle::QuickGame}, {"tavrin", common::GameStyle::Tavrin},
      {"straight6", common::GameStyle::StraightSix}, {"500", common::GameStyle::FiveHundred},
      {"250", common::GameStyle::TwoFifty}};
  const auto found = kStyles.find(name);
  if (found == kStyles.end()) throw std::runtime_error("--style is quick, tavrin, straight6, 500 or 250");
  return found->second;
}

template <class Number>
Number number(const std::string& option, const std::string& text) {
  Number value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc{} || end != text.data() + text.size()) throw std::runtime_error(option + " needs a number");
  return value;
}

Options parse(int argc, char** argv) {
  Options options;
  for (int i = 1; i < argc; i += 2) {
    const std::string option = argv[i];
    if (i + 1 >= argc) throw std::runtime_error(option + " needs a value");
    const std::string value = argv[i + 1];
    if (option == "--storm") options.storm = number<std::size_t>(option, value);
    else if (option == "--port") options.port = number<std::uint16_t>(option, value);
    else if (option == "--http-port") options.httpPort = number<std::uint16_t>(option, value);
    else if (option == "--service-code") options.serviceCode = value;
    else if (option == "--ca") options.caFile = value;
    else if (option == "--per-address") options.perAddress = std::max<std::size_t>(1, number<std::size_t>(option, value));
    else if (option == "--timeout") options.timeoutSeconds = number<int>(option, value), options.timeoutGiven = true;
    else if (option == "--tables") options.tables = number<std::size_t>(option, value);
    else if (option == "--matches") options.matches = number<int>(option, value);
    else if (option == "--style") options.style = styleNamed(value);
    else if (option == "--partners") options.partners = number<int>(option, value) == 1;
    else if (option == "--first") options.first = number<std::size_t>(option, value);
    else if (option == "--think-ms") options.thinkMilliseconds = number<int>(option, value);
    else if (option == "--logins-at-once") options.loginsAtOnce = std::max<std::size_t>(1, number<std::size_t>(option, value));
    else throw std::runtime_error("unknown option " + option);
  }
  if ((options.storm == 0) == (options.tables == 0)) throw std::runtime_error("--storm N or --tables N is required");
  if (options.caFile.empty()) throw std::runtime_error("--ca FILE is required");
  return options;
}

// Makes the accounts, a few requests at a time so as not to be the storm itself.
std::map<std::string, std::size_t> createAccounts(const Options& options, const std::vector<bot::Credentials>& accounts) {
  constexpr std::size_t kAtOnce = 8;
  asio::io_context io;
  asio::ssl::context tls = bot::clientTls(options.caFile);
  const asio::ip::tcp::endpoint service(asio::ip::make_address("127.0.0.1"), options.httpPort);
  std::map<std::string, std::size_t> answers;
  std::size_t next = 0;
  std::function<void()> startOne = [&] {
    if (next >= accounts.size()) return;
    const std::size_t i = next++;
    bot::createAccount(io, tls, service, bot::loopbackSource((options.first + i) / options.perAddress), accounts[i],
                       options.serviceCode,
                       [&](const std::string& body) {
                         ++answers[body.empty() ? "no answer" : body];
                         startOne();
                       });
  };
  for (std::size_t i = 0; i < kAtOnce; ++i) startOne();
  io.run();
  return answers;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    const Options options = parse(argc, argv);
    if (options.tables > 0) {
      bot::MatchRunSettings run;
      run.server = {asio::ip::make_address("127.0.0.1"), options.port};
      run.caFile = options.caFile;
      run.style = options.style;
      run.partners = options.partners;
      run.matchesPerTable = options.matches;
      run.clientsPerSource = options.perAddress;
      run.loginsAtOnce = options.loginsAtOnce;
      run.timeout = std::chrono::seconds(options.timeoutGiven ? options.timeoutSeconds : 600);
      run.firstBot = options.first;
      run.thinkTime = std::chrono::milliseconds(options.thinkMilliseconds);
      for (std::size_t i = options.first + 1; i <= options.first + options.tables * 4; ++i)
        run.accounts.push_back({"bot" + std::to_string(i) + "@bots.example", "botpass" + std::to_string(i)});
      if (!options.serviceCode.empty())
        for (const auto& [answer, count] : createAccounts(options, run.accounts))
          std::cout << "account service: " << count << " x " << answer << '\n';
      const bot::MatchRunReport report = bot::runMatches(run);
      std::cout << bot::describe(report);
      return report.clean() ? 0 : 1;
    }
    bot::StormSettings storm;
    storm.server = {asio::ip::make_address("127.0.0.1"), options.port};
    storm.caFile = options.caFile;
    storm.clientsPerSource = options.perAddress;
    storm.timeout = std::chrono::seconds(options.timeoutSeconds);
    for (std::size_t i = 1; i <= options.storm; ++i)
      storm.accounts.push_back({"bot" + std::to_string(i) + "@bots.example", "botpass" + std::to_string(i)});
    if (!options.serviceCode.empty()) {
      for (const auto& [answer, count] : createAccounts(options, storm.accounts))
        std::cout << "account service: " << count << " x " << answer << '\n';
    }
    const bot::StormReport report = bot::runStorm(storm);
    std::cout << bot::describe(report);
    return report.loggedIn == report.clients ? 0 : 1;
  } catch (const std::exception& error) {
    std::cerr << "dominoes-bot: " << error.what() << '\n'
              << "usage: dominoes-bot --storm N --ca FILE [--port N] [--http-port N] [--service-code CODE] [--per-address N]"
                 " [--timeout SECONDS]\n"
                 "       dominoes-bot --tables N --ca FILE [--matches N] [--style quick|tavrin|straight6|500|250]"
                 " [--partners 0|1] [--logins-at-once N] [--first N] [--think-ms N] [--port N] [--http-port N] [--service-code CODE] [--timeout SECONDS]\n";
    return 2;
  }
}
