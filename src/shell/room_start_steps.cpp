/*
 * Adjusts global state on entry to two rooms: an input lock for online play, and the starting
 * nation.
 */
#include "shell/room_start_steps.h"

#include "engine/world.h"

namespace shell {

void room4Start(engine::World& world) {
  if (world.globals.gameType == static_cast<int>(common::GameType::Online)) world.globals.pauseEvents = 1;
}

void avatar_selectStart(engine::World& world) { world.globals.nationality = 1; }

}  // namespace shell
