#include "characters/extras_room.h"

#include "characters/avatar_create.h"
#include "characters/extras_panel.h"
#include "characters/extras_save.h"
#include "characters/extras_steppers.h"
#include "engine/world.h"
#include "shell/back_action.h"
#include "shell/busy_label.h"
#include "shell/decorations.h"
#include "shell/texture_setup.h"

namespace characters {
namespace {

constexpr double kAvatarX = 190, kAvatarY = 330;
constexpr double kStepperX = 560, kGlassesY = 250, kHatY = 350;
constexpr double kSaveX = 768, kSaveY = 304;
constexpr double kBusyX = 512, kBusyY = 320;

}  // namespace

void registerExtrasRoom(engine::RoomRegistry& rooms) {
  rooms.add("avatar_unlocks", [](engine::RoomBuilder& b) {
    shell::placePanelScreen(b);
    // The avatar comes first: it loads the saved look, from which the steppers and the save button start.
    b.place<avatarCreate>(kAvatarX, kAvatarY);
    b.place<obj_extrasPanel>(0, 0);
    b.place<obj_glasses>(kStepperX, kGlassesY);
    b.place<obj_Hat>(kStepperX, kHatY);
    b.place<obj_saveBtn>(kSaveX, kSaveY);
    b.place<shell::obj_backBtn>(0, 0);
    b.place<shell::obj_loadLbl>(kBusyX, kBusyY);
  });
}

}  // namespace characters
