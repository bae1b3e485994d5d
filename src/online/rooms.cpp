#include "online/rooms.h"

#include "engine/world.h"
#include "online/account_rooms.h"
#include "online/screen_hooks.h"
#include "shell/back_action.h"
#include "shell/busy_label.h"
#include "shell/decorations.h"

namespace online {

void registerRooms(engine::RoomRegistry& rooms) {
  registerScreenHooks();
  registerAccountRooms(rooms);
  // The lobby's own controls come with hosting and joining rooms; until then it is the place a chosen
  // character arrives at, and Back leads to the slots again.
  rooms.add("room_mplayLobby", [](engine::RoomBuilder& b) {
    shell::placePanelScreen(b);
    b.place<shell::obj_backBtn>(0, 0);
    b.place<shell::obj_loadLbl>(381, 510);
  });
}

}  // namespace online
