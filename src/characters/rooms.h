#pragma once
#include "engine/room.h"

namespace characters {
// Registers the rooms this subsystem owns.
void registerRooms(engine::RoomRegistry& rooms);
}  // namespace characters
