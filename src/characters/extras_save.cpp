#include "characters/extras_save.h"

#include "characters/avatar_create.h"
#include "characters/save_accesses.h"
#include "engine/world.h"
#include "shell/busy_label.h"
#include "shell/dialogs.h"
#include "shell/extensions.h"
#include "shell/voice_lines.h"

namespace characters {

void obj_saveBtn::create() {
  sprite_index = "spr_saveBtn";
  image_index = 0;
  image_speed = 0;
  IsClicked = 0;
  if (const avatarCreate* avatar = world().findFirst<avatarCreate>()) {
    savedShades = avatar->shades;
    savedHat = avatar->hat;
  }
}

void obj_saveBtn::act() {
  engine::World& w = world();
  image_index = 0;
  IsClicked = 0;
  const avatarCreate* avatar = w.findFirst<avatarCreate>();
  if (!avatar) return;
  w.globals.pauseEvents = 1;
  if (avatar->shades == savedShades && avatar->hat == savedHat) {
    shell::openMessage(w, kNoChangesCaption);
    return;
  }
  // Online characters are kept by the game server, whose answer says "Changes saved".
  if (w.globals.gameType == static_cast<int>(common::GameType::Online)) {
    shell::showBusyLabel(w);
    savedShades = avatar->shades;
    savedHat = avatar->hat;
    if (const auto& save = shell::extensions().online.saveExtras) save(w);
    return;
  }
  // A write that fails keeps the old file and tells the player by itself, once no dialog is open.
  if (!saveExtras(w, w.globals.charCreate, avatar->shades, avatar->hat)) {
    w.globals.pauseEvents = 0;
    return;
  }
  savedShades = avatar->shades;
  savedHat = avatar->hat;
  shell::script_yeahMan(w);
  shell::openMessage(w, kChangesSavedCaption);
}

}  // namespace characters
