// The game: a window on the desktop, the game's rooms, sixty frames a second until the player quits.

#include <cstdlib>
#include <exception>
#include <iostream>

#include "backend/sfml/backend.h"
#include "backend/sfml/data_folder.h"
#include "backend/sfml/frame_pacer.h"
#include "characters/save_file.h"
#include "common/types.h"
#include "engine/files.h"
#include "engine/folder_lock.h"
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
  // Held until the program ends, before any window opens, so that a second copy can say why it stops.
  const engine::FolderLock lock(engine::defaultDataFolder());
  if (lock.takenByAnother()) {
    std::cerr << "dominoes: the game is already running for this player (its saves are in "
              << engine::defaultDataFolder().string()
              << "). Only one copy may run at a time, so that neither loses the other's progress.\n";
    return 1;
  }
  // What a copy that stopped between a save's write and its rename left behind.
  if (lock.held()) engine::Files(engine::defaultDataFolder()).removeLeftScratchFiles(characters::kScratchFileName);
  engine::RoomRegistry rooms;
  game::registerRooms(rooms);
  if (!rooms.has(game::kFirstRoom)) {
    std::cerr << "dominoes: this build has no room " << game::kFirstRoom << " to start in\n";
    return 1;
  }

  sfml::Backend backend(*data);
  engine::World world(backend.renderer, backend.audio, backend.platform, rooms);
  world.start(game::kFirstRoom);

  sfml::FramePacer pacer(common::kFrameRate);
  while (!world.ended()) {
    if (!backend.pumpEvents(world.input)) {
      world.game_end();
      break;
    }
    world.runFrame();
    pacer.wait();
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
