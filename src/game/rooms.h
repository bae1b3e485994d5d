#pragma once
#include "engine/room.h"

namespace game {
// Registers every room of the game.
void registerRooms(engine::RoomRegistry& rooms);
inline constexpr const char* kFirstRoom = "SplashRoom";
}  // namespace game
