// dominoes-sim: plays whole single-play games headless through the real table room and checks every
// play and pass against the rules; with a game style, whole matches through to the results screen;
// with --online, whole online matches of four game worlds against a running game server.
//
//   dominoes-sim --games 2000 --seed 7 --level hard --partners 1 --log games.log
//   dominoes-sim --style 500 --partners 1 --games 200
//   dominoes-sim --online 6510 --http-port 8443 --ca ca.pem --service-code 417 --style tavrin --matches 3

#include <unistd.h>

#include <charconv>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>

#include "backend/headless/headless.h"
#include "engine/world.h"
#include "game/rooms.h"
#include "tools/bot/account_request.h"
#include "tools/bot/match_run.h"
#include "tools/sim/online_match.h"
#include "tools/sim/table_sim.h"

namespace {

// What the command line asks for. onlinePort decides the mode: 0 plays single games through
// options alone, while another value sends main to playOnline, which also uses the fields below
// it.
struct Command {
  sim::Options options;
  std::string logFile;
  // Online: the game server's port (0 for single play), its account service and authority.
  int onlinePort = 0;
  int httpPort = 0;
  std::string caFile, serviceCode;
};

// Gives nullopt for an unknown name, which parse uses as its test of the value, so a misspelt
// style ends in the usage text and not in a default style.
std::optional<common::GameStyle> styleNamed(std::string_view name) {
  using common::GameStyle;
  if (name == "tavrin") return GameStyle::Tavrin;
  if (name == "straight6") return GameStyle::StraightSix;
  if (name == "quick") return GameStyle::QuickGame;
  if (name == "500") return GameStyle::FiveHundred;
  if (name == "250") return GameStyle::TwoFifty;
  return std::nullopt;
}

// Reads the whole text as a number or gives nothing. from_chars stops at the first character that
// does not fit, so "12x" parses as 12 with end before the x, and the comparison of end refuses it.
// Empty text and a value too large for T come back as an error.
template <class T>
std::optional<T> numberOf(std::string_view text) {
  T value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// Reads options strictly in pairs of name and value, starting from the defaults in Command. An
// unknown name, a bad value or a name without a value gives nullopt, and main then prints the
// usage text. No arguments at all is a valid command. When an option is repeated, the last one
// counts.
std::optional<Command> parse(int argc, char** argv) {
  Command c;
  for (int i = 1; i < argc; ++i) {
    const std::string_view name = argv[i];
    if (i + 1 >= argc) return std::nullopt;
    const std::string_view value = argv[++i];
    if (name == "--games") {
      const auto n = numberOf<int>(value);
      // Zero games is accepted here, unlike the online numbers below, which must be at least 1.
      if (!n || *n < 0) return std::nullopt;
      c.options.games = *n;
    } else if (name == "--seed") {
      const auto n = numberOf<std::uint64_t>(value);
      if (!n) return std::nullopt;
      c.options.seed = *n;
    } else if (name == "--level" && (value == "easy" || value == "hard")) {
      c.options.level = value == "hard" ? sim::Level::Hard : sim::Level::Easy;
    } else if (name == "--partners" && (value == "0" || value == "1")) {
      c.options.partners = value == "1";
    } else if (name == "--style" && styleNamed(value)) {
      c.options.style = *styleNamed(value);
    } else if (name == "--log") {
      c.logFile = value;
    } else if (name == "--online" || name == "--http-port" || name == "--matches") {
      const auto n = numberOf<int>(value);
      // Zero is refused because an onlinePort of 0 already means single play.
      if (!n || *n <= 0) return std::nullopt;
      (name == "--online" ? c.onlinePort : name == "--http-port" ? c.httpPort : c.options.matches) = *n;
    } else if (name == "--ca") {
      c.caFile = value;
    } else if (name == "--service-code") {
      c.serviceCode = value;
    } else {
      return std::nullopt;
    }
  }
  // Online play needs the authority file for its TLS connections and a style to choose on the
  // style screen, so a command without either stops here, before any connection is made.
  if (c.onlinePort != 0 && (c.caFile.empty() || c.options.style == common::GameStyle::None)) return std::nullopt;
  return c;
}

// Whole online matches: four accounts (made first when a service code is given), each with a
// character, at one table, match after match.
int playOnline(const Command& command, std::ostream* log) {
  const sim::ServerAddress server{"127.0.0.1", command.onlinePort, command.caFile};
  std::vector<bot::Credentials> accounts;
  for (int k = 0; k < 4; ++k) accounts.push_back({sim::simAccount(k).email, sim::simAccount(k).password});
  if (!command.serviceCode.empty()) {
    asio::io_context io;
    asio::ssl::context tls = bot::clientTls(command.caFile);
    const asio::ip::tcp::endpoint service(asio::ip::make_address(server.host), std::uint16_t(command.httpPort));
    // The requests share one io_context and do their work inside io.run(), which returns when none
    // is left, so account creation is over before the first login below. What a request reports is
    // dropped; the login in ensureCharacter shows whether the account can be used.
    for (const bot::Credentials& account : accounts)
      bot::createAccount(io, tls, service, std::nullopt, account, command.serviceCode, [](const std::string&) {});
    io.run();
  }
  // Held by pointer because worlds keeps raw addresses into the games, which must not move when
  // the vector grows. The vector is declared before match, so the worlds outlive the match that
  // uses them.
  std::vector<std::unique_ptr<sim::HeadlessGame>> games;
  std::array<engine::World*, 4> worlds{};
  for (std::size_t k = 0; k < 4; ++k) {
    if (!sim::ensureCharacter(server, accounts[k].email, accounts[k].password, bot::botCharacterName(k))) {
      std::cerr << "dominoes-sim: " << accounts[k].email << " has no character and could not make one\n";
      return 1;
    }
    // The number becomes part of the data folder's name, which keeps the four worlds of this one
    // process out of each other's files.
    games.push_back(std::make_unique<sim::HeadlessGame>(std::to_string(k + 1)));
    worlds[k] = &games.back()->world;
    // Each world gets a seed of its own: with --seed 7 the four use 7, 8, 9 and 10.
    worlds[k]->random.fixSeed(command.options.seed + k);
    worlds[k]->start("SplashRoom");
  }
  sim::OnlineMatch match(worlds, server, command.options.style, command.options.partners, command.options.seed, log);
  // Only the first world is looked at, but pump gives all four the same number of frames.
  match.pump([&] { return worlds[0]->room() == "MainScreen"; });
  // The first login that fails ends the loop, and the failure it records keeps the match loop
  // below from starting.
  for (int k = 0; k < 4; ++k)
    if (!match.logIn(k, accounts[std::size_t(k)].email, accounts[std::size_t(k)].password)) break;
  // A match count below 1 becomes one match.
  const int wanted = std::max(1, command.options.matches);
  int played = 0, gamesPlayed = 0;
  constexpr int kMatchSeconds = 1200;
  while (match.failure().empty() && played < wanted && match.playMatch(kMatchSeconds)) {
    ++played;
    // sitDown makes a new referee for each match, so its game count is added here before the next
    // match replaces it.
    gamesPlayed += match.referee().games();
  }
  std::cout << played << " online matches, " << gamesPlayed << " games\n";
  if (!match.failure().empty()) std::cerr << "dominoes-sim: " << match.failure() << "\n";
  for (const std::string& f : match.referee().faults()) std::cerr << "dominoes-sim: " << f << "\n";
  return played == wanted ? 0 : 1;
}

}  // namespace

// Exit status 2 means that the command line was refused or the log could not be opened, 1 that the
// play itself failed or fell short, and 0 that it went through.
int main(int argc, char** argv) {
  const std::optional<Command> command = parse(argc, argv);
  if (!command) {
    std::cerr << "usage: dominoes-sim [--games N] [--seed S] [--level easy|hard] [--partners 0|1]\n"
                 "                    [--style tavrin|straight6|quick|500|250] [--log FILE]\n"
                 "       dominoes-sim --online PORT --ca FILE --style STYLE [--http-port P --service-code C]\n"
                 "                    [--matches N] [--partners 0|1] [--seed S] [--log FILE]\n";
    return 2;
  }
  std::ofstream logFile;
  if (!command->logFile.empty()) {
    logFile.open(command->logFile);
    if (!logFile) {
      std::cerr << "dominoes-sim: cannot write " << command->logFile << "\n";
      return 2;
    }
  }
  // The null pointer turns logging off. Online play builds its own four worlds, so it branches
  // away before the single world below is made.
  if (command->onlinePort != 0) return playOnline(*command, logFile.is_open() ? &logFile : nullptr);
  // The world is built from these four objects, so they are declared first and destroyed after it.
  headless::Renderer renderer;
  headless::Audio audio;
  headless::Platform platform;
  engine::RoomRegistry rooms;
  game::registerRooms(rooms);
  engine::World world(renderer, audio, platform, rooms);
  // Whatever the table writes stays out of the player's own data folder.
  const std::filesystem::path data = std::filesystem::temp_directory_path() / ("dominoes-sim-" + std::to_string(::getpid()));
  // The process id in the name keeps simulators that run at the same time apart. The folder exists
  // and is set as the root before startTable, so the table has it from its first write.
  std::filesystem::create_directories(data);
  world.files.setRoot(data);
  sim::startTable(world, command->options);
  const sim::Summary s = sim::playGames(world, command->options, logFile.is_open() ? &logFile : nullptr);

  // With an error code remove_all does not throw, so a folder that cannot be deleted does not
  // change the result of the run.
  std::error_code ignored;
  std::filesystem::remove_all(data, ignored);
  std::cout << s.games << " games, " << s.won << " won, " << s.blocked << " blocked, " << s.ties << " ties\n";
  if (command->options.style != common::GameStyle::None)
    std::cout << s.matches << " matches, " << s.matchesWon << " won, " << s.matchesLost << " lost\n";
  if (s.stalled) std::cerr << "dominoes-sim: a game stalled: nothing happened for " << sim::kStallFrames << " frames\n";
  for (const std::string& f : s.faults) std::cerr << "dominoes-sim: " << f << "\n";
  return s.ok() ? 0 : 1;
}
