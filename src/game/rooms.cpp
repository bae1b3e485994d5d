#include "game/rooms.h"

namespace game {

void registerRooms(engine::RoomRegistry& rooms) {
  rooms.add("SplashRoom", [](engine::RoomBuilder& b) { b.setup().clear = {15, 59, 42}; });
}

}  // namespace game
