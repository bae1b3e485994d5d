// dominoes-screenshot --room NAME --frames N --out FILE.png [--seed S] [--slot K] [--page P] [--autoplay]
//                     [--style S] [--click X,Y] [--magnified] [--online-slots] [--online-room N]
//                     [--host] [--show WHAT] [--banner TEXT] [--type X,Y:TEXT] [--social WHAT]
//                     [--online-match PORT --ca FILE [--online-results]]
// dominoes-screenshot --list-rooms
//
// Starts the game in a real window (under CI: xvfb-run with software GL), lets start-up run in the
// first room, goes to the named room on the first frame, draws N frames there and saves what the
// player would see, at the frame's 1024 by 640, as a PNG. A room the game does not have is an error.
// --slot plays single play as the saved character of slot K (1 to 3), as the slots screen leaves it
// for the character screens; --page lights page tab P of a tabbed screen.
// --online-slots shows the slots screen as an online player with three characters sees it once the game
// server's list has come (the list is a sample of this tool's, no server is asked).
// --online-room N shows the online screens as the chosen character "Marcus" sees them; in the waiting
// room N sample players (1 to 4, Marcus the first) are seated as the server would describe the room,
// in game style --style (Tavrin when not given) with partners; --host shows it as the room's host.
// --online-match PORT --ca FILE plays seat 1 of a real online match (style --style, Quick Game when not
// given) against the game server on PORT with three headless players, the accounts of dominoes-sim
// --online, and shows the table once six tiles lie on the line, or with --online-results the results.
// --social WHAT, in the lobby or the waiting room once the N frames have run (before any click), puts
// up what the game server's answer brings: the friend list (friends), the block list (blocks), a game
// invitation (invitation) or a partner request (partner-request), from sample names.
// --list-rooms prints the game's rooms, one a line, for scripts that render them all.
// --autoplay plays seat 1 at the table as the simulator's local player does, with the pointer, so that the
// frames show a game under way (with --seed, the same game every time).
// --style plays game style S (1 to 5) at the table, as the style screen leaves it.
// --magnified turns the table's magnified view on once the N frames have run (before any click).
// --type X,Y:TEXT clicks at (X, Y) once the N frames have run and types TEXT there, one character a
// frame, as a player fills a text field; it may repeat, and runs before --click.
// --click clicks at (X, Y) of the frame once the N frames have run, then draws a few seconds more, so that
// what the click opens (a panel, a dialog) has settled and shows.
// --show WHAT puts up at the table, last of all, every seat's stats bubble (stats), every seat's pass
// bubble (passes), every seat's love stamp (stamps), the continue button (continue), the online "Next
// Game" banner (nextgame), a toast (toast) or another player's stats card with sample figures (card);
// --banner TEXT the event banner with TEXT. Both may repeat.
// --measure S opens the game's own window instead (sized to the screen as the game sizes it), runs the
// frames at the game's pace, 60 a second, and then S seconds more, and prints what those S seconds cost:
// CPU time a frame (all threads, from getrusage), frames run and frames drawn a second, the time from the
// start of the process to the first frame on the screen, and resident memory (peak and at the end).
// --out is optional with it.
// --screen-out FILE.png opens the game's own window too and saves the whole screen around it as well;
// --leave-fullscreen switches the window to full screen and back before the frames, as F1 twice does.

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <functional>
#include <iostream>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "backend/sfml/backend.h"
#include "backend/sfml/data_folder.h"
#include "backend/sfml/frame_pacer.h"
#include "characters/char_record.h"
#include "characters/save_accesses.h"
#include "characters/slot_panel.h"
#include "engine/world.h"
#include "game/rooms.h"
#include "online/waiting_room.h"
#include "shell/extensions.h"
#include "shell/magnified_view.h"
#include "shell/option_pages.h"
#include "tools/screenshot/process_usage.h"
#include "tools/screenshot/social_shows.h"
#include "tools/screenshot/table_shows.h"
#include "tools/sim/online_match.h"
#include "tools/sim/table_sim.h"

namespace {

struct Options {
  std::string room, out, screenOut;
  long frames = -1;
  std::optional<std::uint64_t> seed;
  int slot = 0;
  int page = 0;
  int style = 0;
  bool autoplay = false;
  bool leaveFullscreen = false;
  double measureSeconds = 0;
  bool magnified = false;
  bool onlineSlots = false;
  int onlineRoom = -1;
  bool host = false;
  std::vector<std::string> shows, banners;
  std::string social;
  std::optional<std::pair<double, double>> click;
  std::vector<std::pair<std::pair<double, double>, std::string>> typings;
  int onlinePort = 0;
  std::string caFile;
  bool onlineResults = false;
};

// What a click opens settles within this many frames: a panel's song title is typed out by then.
constexpr long kFramesAfterClick = 180;
// What --show and --banner put up is drawn in the next frame; one more lets a frame follow it.
constexpr long kFramesToShow = 2;

constexpr const char* kUsage =
    "usage: dominoes-screenshot --room NAME --frames N --out FILE.png [--seed S]\n"
    "                           [--slot K] [--page P] [--autoplay] [--style S]\n"
    "                           [--click X,Y] [--measure S] [--screen-out FILE.png]\n"
    "                           [--leave-fullscreen] [--magnified] [--online-slots]\n"
    "                           [--online-room N] [--host] [--show WHAT] [--banner TEXT]\n"
    "                           [--online-match PORT --ca FILE [--online-results]]\n"
    "                           [--type X,Y:TEXT] [--social WHAT]\n"
    "       dominoes-screenshot --list-rooms\n";

template <class Number>
bool parseNumber(std::string_view text, Number& value) {
  const auto [end, failed] = std::from_chars(text.data(), text.data() + text.size(), value);
  return failed == std::errc() && end == text.data() + text.size();
}

std::optional<std::pair<double, double>> parsePoint(std::string_view text) {
  const std::size_t comma = text.find(',');
  double x = 0, y = 0;
  if (comma == std::string_view::npos || !parseNumber(text.substr(0, comma), x) ||
      !parseNumber(text.substr(comma + 1), y))
    return std::nullopt;
  return std::pair{x, y};
}

std::optional<Options> parse(int argc, char** argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    const std::string_view flag = argv[i];
    if (flag == "--online-results") {
      options.onlineResults = true;
      continue;
    }
    if (flag == "--online-slots" || flag == "--host") {
      (flag == "--host" ? options.host : options.onlineSlots) = true;
      continue;
    }
    if (flag == "--autoplay" || flag == "--leave-fullscreen" || flag == "--magnified") {
      (flag == "--autoplay" ? options.autoplay : flag == "--magnified" ? options.magnified : options.leaveFullscreen) = true;
      continue;
    }
    if (i + 1 >= argc) {
      std::cerr << "dominoes-screenshot: " << flag << " needs a value\n";
      return std::nullopt;
    }
    const std::string_view value = argv[++i];
    if (flag == "--room") {
      options.room = value;
    } else if (flag == "--out") {
      options.out = value;
    } else if (flag == "--show") {
      options.shows.emplace_back(value);
    } else if (flag == "--social") {
      options.social = value;
    } else if (flag == "--banner") {
      options.banners.emplace_back(value);
    } else if (flag == "--screen-out") {
      options.screenOut = value;
    } else if (flag == "--frames") {
      if (!parseNumber(value, options.frames) || options.frames < 0) {
        std::cerr << "dominoes-screenshot: --frames takes a whole number of 0 or more, not " << value << '\n';
        return std::nullopt;
      }
    } else if (flag == "--seed") {
      std::uint64_t seed = 0;
      if (!parseNumber(value, seed)) {
        std::cerr << "dominoes-screenshot: --seed takes a whole number, not " << value << '\n';
        return std::nullopt;
      }
      options.seed = seed;
    } else if (flag == "--click") {
      options.click = parsePoint(value);
      if (!options.click) {
        std::cerr << "dominoes-screenshot: --click takes a point X,Y of the frame, not " << value << '\n';
        return std::nullopt;
      }
    } else if (flag == "--type") {
      const std::size_t colon = value.find(':');
      const auto point = colon == std::string_view::npos ? std::nullopt : parsePoint(value.substr(0, colon));
      if (!point) {
        std::cerr << "dominoes-screenshot: --type takes X,Y:TEXT, not " << value << '\n';
        return std::nullopt;
      }
      options.typings.emplace_back(*point, std::string(value.substr(colon + 1)));
    } else if (flag == "--measure") {
      if (!parseNumber(value, options.measureSeconds) || options.measureSeconds <= 0) {
        std::cerr << "dominoes-screenshot: --measure takes a number of seconds above 0, not " << value << '\n';
        return std::nullopt;
      }
    } else if (flag == "--style") {
      if (!parseNumber(value, options.style) || options.style < 1 || options.style > 5) {
        std::cerr << "dominoes-screenshot: --style takes a game style of 1 to 5, not " << value << '\n';
        return std::nullopt;
      }
    } else if (flag == "--online-match") {
      options.onlinePort = std::atoi(std::string(value).c_str());
    } else if (flag == "--ca") {
      options.caFile = value;
    } else if (flag == "--online-room") {
      if (!parseNumber(value, options.onlineRoom) || options.onlineRoom < 0 || options.onlineRoom > 4) {
        std::cerr << "dominoes-screenshot: --online-room takes 0 to 4 seated players, not " << value << '\n';
        return std::nullopt;
      }
    } else if (flag == "--slot" || flag == "--page") {
      int number = 0;
      if (!parseNumber(value, number) || number < 1) {
        std::cerr << "dominoes-screenshot: " << flag << " takes a whole number of 1 or more, not " << value << '\n';
        return std::nullopt;
      }
      (flag == "--slot" ? options.slot : options.page) = number;
    } else {
      std::cerr << "dominoes-screenshot: unknown option " << flag << '\n';
      return std::nullopt;
    }
  }
  if (options.measureSeconds > 0 && options.frames < 0) options.frames = 0;
  if (options.room.empty() || (options.out.empty() && options.screenOut.empty() && options.measureSeconds == 0) ||
      options.frames < 0)
    return std::nullopt;
  return options;
}

characters::CharRecord sampleCharacter(std::string name, int nation, characters::AvatarLook look, int rank, int score) {
  characters::CharRecord record;
  record.name = std::move(name);
  record.nation = nation;
  record.setLook(look);
  record.rank = rank;
  record.score = score;
  record.wins = 10 * rank;
  return record;
}

// The game server's answer to the slots screen, as three characters of an account at rank 8 would have it.
void serveSampleSlots(engine::World& world) {
  world.globals.gameType = static_cast<int>(common::GameType::Online);
  world.globals.maxRankEarned = 8;
  static const std::vector<std::string> samples[3] = {
      characters::toWire(sampleCharacter("Marcus", 28, {2, 1, 6, 1, 3, 2, 7, 3, 3, 5}, 5, 120)),
      characters::toWire(sampleCharacter("Keisha", 40, {1, 2, 3, 0, 5, 4, 14, 1, 6, 9}, 8, 700)),
      characters::toWire(sampleCharacter("Desmond", 12, {3, 0, 9, 2, 1, 6, 21, 2, 0, 0}, 13, 5200)),
  };
  shell::extensions().online.slotList = [](engine::World&, int slot) { return samples[slot - 1]; };
  shell::extensions().requestCharacterList = [](engine::World& w) {
    w.forEach<characters::obj_statsPanel>([](characters::obj_statsPanel& panel) { panel.setAlarm(1, 2); });
    w.globals.pauseEvents = 0;
  };
}

// The chosen online character, and the room the server would describe with `seated` players in it.
void chooseOnlineCharacter(engine::World& world, bool host) {
  common::GlobalState& g = world.globals;
  g.gameType = static_cast<int>(common::GameType::Online);
  g.maxRankEarned = 6;
  g.userName = "Marcus";
  g.nationality = 28;
  g.rank = 5;
  shell::extensions().hostsOnlineRoom = [host](engine::World&) { return host; };
}

void describeSampleRoom(engine::World& world, int seated, int style) {
  const std::vector<protocol::WaitCard> players{
      {5, 28, "Marcus"}, {8, 40, "Keisha"}, {13, 12, "Desmond"}, {2, 7, "Ana"}};
  const protocol::RoomSetup setup{static_cast<std::uint8_t>(style == 0 ? 1 : style), 3, 2, 1};
  online::showWaitingRoom(world, setup, {players.begin(), players.begin() + seated});
}

// The window's world takes seat 1 of an online match against the server at `port` with three headless
// worlds, the four accounts of dominoes-sim --online (which makes them), everyone played by pointer;
// the table is left mid-game, six tiles on the line, or on the results screen.
// The other three live as long as `others`: until the picture is taken, nobody leaves the table.
bool playOnlineTable(engine::World& world, const Options& options, std::vector<std::unique_ptr<sim::HeadlessGame>>& others) {
  std::array<engine::World*, 4> worlds{&world};
  for (std::size_t k = 1; k < 4; ++k) {
    others.push_back(std::make_unique<sim::HeadlessGame>("shot" + std::to_string(k)));
    worlds[k] = &others.back()->world;
    worlds[k]->start(game::kFirstRoom);
  }
  const auto style = static_cast<common::GameStyle>(options.style == 0 ? int(common::GameStyle::QuickGame) : options.style);
  sim::OnlineMatch match(worlds, {"127.0.0.1", options.onlinePort, options.caFile}, style, false,
                         options.seed.value_or(1), nullptr);
  match.pump([&] {
    for (engine::World* w : worlds)
      if (w->room() != "MainScreen") return false;
    return true;
  });
  bool ok = true;
  for (int k = 0; k < 4 && ok; ++k) ok = match.logIn(k, sim::simAccount(k).email, sim::simAccount(k).password);
  ok = ok && match.sitDown();
  if (ok && options.onlineResults) ok = match.playToResults(600);
  else if (ok) ok = match.pump([&] { return world.globals.gameBoard.size() >= 12; });
  if (!ok) std::cerr << "dominoes-screenshot: the online match went wrong: " << match.failure() << '\n';
  return ok;
}

int shoot(const Options& options) {
  engine::RoomRegistry rooms;
  game::registerRooms(rooms);
  if (!rooms.has(options.room)) {
    std::cerr << "dominoes-screenshot: the game has no room named " << options.room << "; its rooms are:";
    for (const std::string& name : rooms.names()) std::cerr << ' ' << name;
    std::cerr << '\n';
    return 2;
  }
  const auto data = sfml::findDataFolder(std::getenv("DOMINOES_DATA_DIR"), sfml::runningProgram());
  if (!data) {
    std::cerr << "dominoes-screenshot: no data folder; set DOMINOES_DATA_DIR to a build's data folder\n";
    return 1;
  }

  // A window of the frame's own size draws the frame pixel for pixel; a measurement wants the game's.
  const bool measuring = options.measureSeconds > 0;
  const bool ownWindow = measuring || !options.screenOut.empty();
  sfml::Backend backend(*data, ownWindow ? sfml::WindowSize::FitDesktop : sfml::WindowSize::Frame);
  if (options.leaveFullscreen) {
    backend.display.toggleFullscreen();
    backend.display.toggleFullscreen();
  }
  engine::World world(backend.renderer, backend.audio, backend.platform, rooms);
  world.start(game::kFirstRoom);
  std::optional<double> firstFrameAt;
  std::map<std::string, double> residentByRoom;  // the most seen in each room, in MB
  sfml::FramePacer pacer(common::kFrameRate);
  if (options.seed) world.random.seed(*options.seed);
  if (options.slot != 0) {
    world.globals.gameType = static_cast<int>(common::GameType::SinglePlayer);
    world.globals.maxRankEarned = characters::readMaxRank(world);
    world.globals.charCreate = options.slot;
  }
  if (options.style != 0) world.globals.gameStyle = options.style;
  if (options.onlineSlots) serveSampleSlots(world);
  if (options.onlineRoom >= 0) chooseOnlineCharacter(world, options.host);
  std::vector<std::unique_ptr<sim::HeadlessGame>> onlineOthers;
  if (options.onlinePort != 0) {
    if (!playOnlineTable(world, options, onlineOthers)) return 1;
  } else if (options.room != game::kFirstRoom) {
    world.room_goto(options.room);
    backend.pumpEvents(world.input);
    world.runFrame();
    firstFrameAt = tools::secondsSinceStart();
  }
  if (options.onlineRoom > 0 && world.room() == "room_mPlayWait")
    describeSampleRoom(world, options.onlineRoom, options.style);
  if (options.page != 0) shell::showPage(world, options.page);
  std::optional<sim::LocalPlayer> player;
  if (options.autoplay) player.emplace(world, options.seed.value_or(1), static_cast<common::GameStyle>(options.style));
  const auto run = [&](long frames, const std::function<void(long)>& inject) {
    for (long frame = 0; frame < frames && !world.ended(); ++frame) {
      backend.pumpEvents(world.input);
      if (player) player->beforeFrame();
      inject(frame);
      world.runFrame();
      if (!firstFrameAt) firstFrameAt = tools::secondsSinceStart();
      if (measuring) {
        double& most = residentByRoom[world.room()];
        most = std::max(most, tools::residentMegabytes());
        pacer.wait();
      }
    }
  };
  run(options.frames, [](long) {});
  if (options.magnified) {
    shell::toggleMagnifiedView(world);
    run(1, [](long) {});
  }
  if (!options.social.empty()) {
    if (!tools::showSocial(world, options.social)) {
      std::cerr << "dominoes-screenshot: --social takes one of " << tools::kSocialShows
                << " in the lobby or the waiting room, not " << options.social << " in " << world.room() << '\n';
      return 2;
    }
    run(kFramesToShow + 4, [](long) {});
  }
  for (const auto& [point, text] : options.typings) {
    const long clickFrames = 2;
    run(clickFrames + static_cast<long>(text.size()) + 1, [&](long frame) {
      world.input.setPointer(point.first, point.second);
      if (frame == 0) world.input.leftDown();
      if (frame == 1) world.input.leftUp();
      const long typedAt = frame - clickFrames;
      if (typedAt >= 0 && typedAt < static_cast<long>(text.size()))
        world.input.typed(static_cast<unsigned char>(text[static_cast<std::size_t>(typedAt)]));
    });
  }
  if (options.click) {
    run(kFramesAfterClick, [&](long frame) {
      world.input.setPointer(options.click->first, options.click->second);
      if (frame == 0) world.input.leftDown();
      if (frame == 1) world.input.leftUp();
    });
  }
  if (!options.shows.empty() || !options.banners.empty()) {
    for (const std::string& what : options.shows)
      if (!tools::showAtTable(world, what)) {
        std::cerr << "dominoes-screenshot: --show takes one of " << tools::kTableShows << " at the table, not " << what
                  << " in " << world.room() << '\n';
        return 2;
      }
    for (const std::string& caption : options.banners)
      if (!tools::showBannerAtTable(world, caption)) {
        std::cerr << "dominoes-screenshot: --banner shows only at the table, not in " << world.room() << '\n';
        return 2;
      }
    run(kFramesToShow, [](long) {});
  }
  if (measuring) {
    const double cpuBefore = tools::cpuSeconds();
    const long drawnBefore = backend.renderer.framesDrawn();
    const auto wallBefore = std::chrono::steady_clock::now();
    const long frames = std::lround(options.measureSeconds * common::kFrameRate);
    run(frames, [](long) {});
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallBefore).count();
    const double cpu = tools::cpuSeconds() - cpuBefore;
    const sf::Vector2u window = backend.display.window().getSize();

    std::printf("%s: window %ux%u, %.1f s: %.2f ms CPU a frame (%.1f%% of one core), %.1f frames a second, "
                "%.1f drawn a second; first frame %.0f ms after start; resident %.0f MB, peak %.0f MB\n",
                options.room.c_str(), window.x, window.y, wall, 1000 * cpu / static_cast<double>(std::max(1L, frames)),
                100 * cpu / wall, static_cast<double>(frames) / wall,
                static_cast<double>(backend.renderer.framesDrawn() - drawnBefore) / wall, 1000 * firstFrameAt.value_or(0),
                tools::residentMegabytes(), tools::peakResidentMegabytes());
    for (const auto& [room, most] : residentByRoom) std::printf("  resident in %s: up to %.0f MB\n", room.c_str(), most);
  }
  if (world.room() != options.room)
    std::cerr << "dominoes-screenshot: note: the game moved on to room " << world.room() << '\n';
  if (!options.screenOut.empty() && !backend.display.wholeScreen().saveToFile(options.screenOut)) {
    std::cerr << "dominoes-screenshot: cannot write " << options.screenOut << '\n';
    return 1;
  }
  if (options.out.empty()) return 0;
  if (!backend.renderer.screenImage().saveToFile(options.out)) {
    std::cerr << "dominoes-screenshot: cannot write " << options.out << '\n';
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && std::string_view(argv[1]) == "--list-rooms") {
    engine::RoomRegistry rooms;
    game::registerRooms(rooms);
    for (const std::string& name : rooms.names()) std::cout << name << '\n';
    return 0;
  }
  const std::optional<Options> options = parse(argc, argv);
  if (!options) {
    std::cerr << kUsage;
    return 2;
  }
  try {
    return shoot(*options);
  } catch (const std::exception& failure) {
    std::cerr << "dominoes-screenshot: " << failure.what() << '\n';
    return 1;
  }
}
