#pragma once
#include "engine/room.h"

namespace shell {
// Registers the rooms this subsystem owns.
void registerRooms(engine::RoomRegistry& rooms);
}  // namespace shell
