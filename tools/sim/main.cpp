// dominoes-sim: plays whole single-play games headless through the real table room and checks every
// play and pass against the rules; with a game style, whole matches through to the results screen.
//
//   dominoes-sim --games 2000 --seed 7 --level hard --partners 1 --log games.log
//   dominoes-sim --style 500 --partners 1 --games 200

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
#include "tools/sim/table_sim.h"

namespace {

struct Command {
  sim::Options options;
  std::string logFile;
};

std::optional<common::GameStyle> styleNamed(std::string_view name) {
  using common::GameStyle;
  if (name == "tavrin") return GameStyle::Tavrin;
  if (name == "straight6") return GameStyle::StraightSix;
  if (name == "quick") return GameStyle::QuickGame;
  if (name == "500") return GameStyle::FiveHundred;
  if (name == "250") return GameStyle::TwoFifty;
  return std::nullopt;
}

template <class T>
std::optional<T> numberOf(std::string_view text) {
  T value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::optional<Command> parse(int argc, char** argv) {
  Command c;
  for (int i = 1; i < argc; ++i) {
    const std::string_view name = argv[i];
    if (i + 1 >= argc) return std::nullopt;
    const std::string_view value = argv[++i];
    if (name == "--games") {
      const auto n = numberOf<int>(value);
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
    } else {
      return std::nullopt;
    }
  }
  return c;
}

}  // namespace

int main(int argc, char** argv) {
  const std::optional<Command> command = parse(argc, argv);
  if (!command) {
    std::cerr << "usage: dominoes-sim [--games N] [--seed S] [--level easy|hard] [--partners 0|1]\n"
                 "                    [--style tavrin|straight6|quick|500|250] [--log FILE]\n";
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
  headless::Renderer renderer;
  headless::Audio audio;
  headless::Platform platform;
  engine::RoomRegistry rooms;
  game::registerRooms(rooms);
  engine::World world(renderer, audio, platform, rooms);
  // Whatever the table writes stays out of the player's own data folder.
  const std::filesystem::path data = std::filesystem::temp_directory_path() / ("dominoes-sim-" + std::to_string(::getpid()));
  std::filesystem::create_directories(data);
  world.files.setRoot(data);
  sim::startTable(world, command->options);
  const sim::Summary s = sim::playGames(world, command->options, logFile.is_open() ? &logFile : nullptr);

  std::error_code ignored;
  std::filesystem::remove_all(data, ignored);
  std::cout << s.games << " games, " << s.won << " won, " << s.blocked << " blocked, " << s.ties << " ties\n";
  if (command->options.style != common::GameStyle::None)
    std::cout << s.matches << " matches, " << s.matchesWon << " won, " << s.matchesLost << " lost\n";
  if (s.stalled) std::cerr << "dominoes-sim: a game stalled: nothing happened for " << sim::kStallFrames << " frames\n";
  for (const std::string& f : s.faults) std::cerr << "dominoes-sim: " << f << "\n";
  return s.ok() ? 0 : 1;
}
