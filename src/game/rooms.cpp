/*
 * Passes one registry through the shell, table, characters and online modules in turn, each adding
 * its own rooms.
 */
#include "game/rooms.h"

#include "characters/rooms.h"
#include "online/rooms.h"
#include "shell/rooms.h"
#include "table/rooms.h"

namespace game {

void registerRooms(engine::RoomRegistry& rooms) {
  shell::registerRooms(rooms);
  table::registerRooms(rooms);
  characters::registerRooms(rooms);
  online::registerRooms(rooms);
}

}  // namespace game
