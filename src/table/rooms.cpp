/*
 * Wires the table's hooks and registers its rooms. registerRooms first fills the match hooks and
 * the shell extensions, then adds the table room, the results room and the controls room.
 * buildTable is handed over as a function and describes the contents of room0.
 */
#include "table/rooms.h"

#include "shell/extensions.h"
#include "shell/magnified_view.h"
#include "table/controls_tutorial.h"
#include "table/end_of_game.h"
#include "table/markers.h"
#include "table/overlay.h"
#include "table/pass_button.h"
#include "table/results_room.h"
#include "table/seats.h"
#include "table/shell_probe.h"
#include "table/start_game.h"
#include "table/turns.h"

namespace table {
namespace {

constexpr int kRoomWidth = 1024, kRoomHeight = 640;
constexpr double kPassButtonX = 850, kPassButtonY = 565;

void buildTable(engine::RoomBuilder& room) {
  engine::RoomSetup& setup = room.setup();
  setup.width = kRoomWidth;
  setup.height = kRoomHeight;
  // One picture a table location; the controller shows the chosen one.
  for (int location = 1; location <= kTableLocations; ++location)
    setup.backgrounds.push_back({tablePicture(location), false, true, 0, 0});
  shell::addMagnifiedView(setup);
  createCornerMarkers(room.world());
  // The controller goes in ahead of the seats: an online seat that takes its record looks the
  // controller up to add itself to totPlayer, and is not counted if none is found.
  room.place<obj_startGame>(0, 0);
  placeSeats(room);
  room.place<obj_passBtn>(kPassButtonX, kPassButtonY);
  placeEndOfGameObjects(room);
  placeOverlay(room);
}

}  // namespace

void registerRooms(engine::RoomRegistry& rooms) {
  installTurnHooks(matchHooks());
  installTableProbe(shell::extensions().table);
  installEndOfGameHooks(matchHooks());
  installOverlayHooks(matchHooks(), shell::extensions());
  rooms.add("room0", buildTable);
  registerResultsRoom(rooms);
  registerControlsRoom(rooms);
}

}  // namespace table
