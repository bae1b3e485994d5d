/*
 * Registers the shell's rooms and its rows in the shared action tables. The splash and title rooms
 * are built here, while the other screens bring their own registration functions.
 */
#include "shell/rooms.h"

#include "engine/world.h"
#include "shell/back_action.h"
#include "shell/extensions.h"
#include "shell/front_end.h"
#include "shell/options_screen.h"
#include "shell/rules_screen.h"
#include "shell/splash.h"
#include "shell/start_up.h"
#include "shell/style_select.h"
#include "shell/texture_setup.h"
#include "shell/title_screen.h"

namespace shell {
namespace {

void registerShellRows() {
  registerBackActions();
  registerWarmUpJobs();
  extensions().yes.set("LandingRoom", [](engine::World& w) { w.game_end(); });
  extensions().roomStart.set("room4", [](engine::World& w) { w.globals.userName.clear(); });
}

}  // namespace

void registerRooms(engine::RoomRegistry& rooms) {
  // Has to run before registerOptionsRoom, which copies and wraps the back row it finds for its
  // room.
  registerShellRows();
  registerStyleSelectRoom(rooms);
  rooms.add("SplashRoom", [](engine::RoomBuilder& b) {
    b.place<objGameStart>(0, 0);
    b.place<oCompanySplash>(0, 0);
  });
  rooms.add("MainScreen", [](engine::RoomBuilder& b) {
    // The title picture carries the game's name and its scattered tiles itself.
    b.place<MainPic>(0, 0);
    // Does nothing when the pointer object already exists, as it does after a start through
    // SplashRoom.
    b.place<obj_mainScrSetup>(0, 0);
    b.place<oMainScreen>(0, 0);
    b.place<obj_startGameBtn>(372, 420);
    b.place<obj_quitGameBtn>(820, 556);
  });
  registerFrontEndRooms(rooms);
  registerOptionsRoom(rooms);
  registerRulesRoom(rooms);
}

}  // namespace shell
