#include "shell/rooms.h"

#include "engine/world.h"
#include "shell/back_action.h"
#include "shell/decorations.h"
#include "shell/extensions.h"
#include "shell/splash.h"
#include "shell/start_up.h"
#include "shell/style_select.h"
#include "shell/texture_setup.h"
#include "shell/title_screen.h"

namespace shell {
namespace {

void menuBackdrop(engine::RoomBuilder& b) { b.setup().backgrounds.push_back({kMenuBackdrop}); }

void registerShellRows() {
  registerBackActions();
  registerWarmUpJobs();
  extensions().yes.set("LandingRoom", [](engine::World& w) { w.game_end(); });
  extensions().roomStart.set("room4", [](engine::World& w) { w.globals.userName.clear(); });
}

}  // namespace

void registerRooms(engine::RoomRegistry& rooms) {
  registerShellRows();
  registerStyleSelectRoom(rooms);
  rooms.add("SplashRoom", [](engine::RoomBuilder& b) {
    b.place<objGameStart>(0, 0);
    b.place<oCompanySplash>(0, 0);
  });
  rooms.add("MainScreen", [](engine::RoomBuilder& b) {
    // The title picture carries the game's name and its scattered tiles itself.
    b.setup().backgrounds.push_back({kTitlePicture});
    b.place<obj_mainScrSetup>(0, 0);
    b.place<oMainScreen>(0, 0);
    b.place<obj_startGameBtn>(372, 420);
  });
  // The landing menu's own buttons come with the front-end screens; until then it shows its frame.
  rooms.add("LandingRoom", [](engine::RoomBuilder& b) {
    menuBackdrop(b);
    b.place<obj_textureSetup>(0, 0);
    b.place<object33>(35, 74);
    b.place<obj_gameName1>(394, 74);
    b.place<object37>(734, 424);
  });
}

}  // namespace shell
