// The game: a window on the desktop, the game's rooms, sixty frames a second until the player quits.

#include <chrono>
#include <cstdlib>
#include <exception>
#include <iostream>
#include <thread>

#include "backend/sfml/backend.h"
#include "backend/sfml/data_folder.h"
#include "common/types.h"
#include "engine/world.h"
#include "game/rooms.h"

namespace {

int run() {
  const auto data = sfml::findDataFolder(std::getenv("DOMINOES_DATA_DIR"), sfml::runningProgram());
  if (!data) {
    std::cerr << "dominoes: cannot find the game's pictures and sounds. Install the game, or point "
                 "DOMINOES_DATA_DIR at the data folder of a build.\n";
    return 1;
  }
  engine::RoomRegistry rooms;
  game::registerRooms(rooms);
  if (!rooms.has(game::kFirstRoom)) {
    std::cerr << "dominoes: this build has no room " << game::kFirstRoom << " to start in\n";
    return 1;
  }

  sfml::Backend backend(*data);
  engine::World world(backend.renderer, backend.audio, backend.platform, rooms);
  world.start(game::kFirstRoom);

  using Clock = std::chrono::steady_clock;
  const auto frame = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / common::kFrameRate));
  auto next = Clock::now();
  while (!world.ended()) {
    if (!backend.pumpEvents(world.input)) {
      world.game_end();
      break;
    }
    world.runFrame();
    next += frame;
    const auto now = Clock::now();
    // After a stall (a slow load, a window being dragged) the clock starts afresh instead of rushing
    // through the missed frames.
    if (now > next + 4 * frame) next = now;
    else std::this_thread::sleep_until(next);
  }
  return 0;
}

}  // namespace

int main() {
  try {
    return run();
  } catch (const std::exception& failure) {
    std::cerr << "dominoes: " << failure.what() << '\n';
    return 1;
  }
}
