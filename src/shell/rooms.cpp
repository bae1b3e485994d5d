#include "shell/rooms.h"

namespace shell {

void registerRooms(engine::RoomRegistry& /*rooms*/) {}

}  // namespace shell
