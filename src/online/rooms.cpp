#include "online/rooms.h"

namespace online {

void registerRooms(engine::RoomRegistry& /*rooms*/) {}

}  // namespace online
