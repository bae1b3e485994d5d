#pragma once
#include "engine/room.h"

namespace table {
// Registers the rooms this subsystem owns.
void registerRooms(engine::RoomRegistry& rooms);
}  // namespace table
