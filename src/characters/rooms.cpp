#include "characters/rooms.h"

namespace characters {

void registerRooms(engine::RoomRegistry& /*rooms*/) {}

}  // namespace characters
