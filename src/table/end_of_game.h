#pragma once
// Plugs the tally, the announcer, the banners and the match end into the table.

#include "engine/room.h"
#include "table/match_hooks.h"

namespace table {

void installEndOfGameHooks(MatchHooks& hooks);
// The caption box and the exit button of the table room.
void placeEndOfGameObjects(engine::RoomBuilder& room);

}  // namespace table
