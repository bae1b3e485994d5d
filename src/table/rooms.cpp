#include "table/rooms.h"

#include "shell/magnified_view.h"
#include "table/markers.h"
#include "table/seats.h"
#include "table/start_game.h"

namespace table {
namespace {

constexpr int kRoomWidth = 1024, kRoomHeight = 640;

void buildTable(engine::RoomBuilder& room) {
  engine::RoomSetup& setup = room.setup();
  setup.width = kRoomWidth;
  setup.height = kRoomHeight;
  // One picture a table location; the controller shows the chosen one.
  for (int location = 1; location <= kTableLocations; ++location)
    setup.backgrounds.push_back({tablePicture(location), false, true, 0, 0});
  shell::addMagnifiedView(setup);
  createCornerMarkers(room.world());
  room.place<obj_startGame>(0, 0);
  room.place<obj_player1>(120, 560);
  room.place<obj_player2>(950, 200);
  room.place<obj_player3>(330, 60);
  room.place<obj_player4>(70, 200);
}

}  // namespace

void registerRooms(engine::RoomRegistry& rooms) { rooms.add("room0", buildTable); }

}  // namespace table
