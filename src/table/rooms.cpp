#include "table/rooms.h"

namespace table {

void registerRooms(engine::RoomRegistry& /*rooms*/) {}

}  // namespace table
