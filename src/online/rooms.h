#pragma once
#include "engine/room.h"

namespace online {
// Registers the rooms this subsystem owns.
void registerRooms(engine::RoomRegistry& rooms);
}  // namespace online
