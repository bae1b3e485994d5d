#include "characters/ranking_delete.h"

#include <string>

#include "characters/ranking_control.h"
#include "characters/save_accesses.h"
#include "engine/world.h"
#include "shell/button.h"
#include "shell/dialogs.h"
#include "shell/extensions.h"
#include "shell/sound_effects.h"
#include "shell/transition.h"
#include "shell/voice_lines.h"

namespace characters {
namespace {

constexpr const char* kRoom = "rankingInfo";
constexpr double kTrashScale = 0.5;

void letButtonsAskAgain(engine::World& w) {
  w.forEach<obj_trash_parent>([](obj_trash_parent& b) { b.dspDialog = 0; });
}

// The save file holds the single-play characters only: online ones are deleted through the game
// server, whose client wraps this row.
void deleteShownCharacter(engine::World& w) {
  obj_trash_parent* asked = w.findFirst<obj_trash_parent>();
  if (!asked || w.globals.gameType == static_cast<int>(common::GameType::Online)) return;
  shell::script_Ok(w);
  asked->dspDialog = 0;
  // A failed write tells the player and keeps the file as it was; the slots screen then still shows it.
  deleteCharacter(w, asked->slot);
  w.globals.charCreate = 0;
  w.globals.pauseEvents = 0;
  shell::closeDialogs(w);
  shell::goToRoom(w, shell::TransitionSlot::LeftRight, common::RoomNumber::room4);
}

}  // namespace

void obj_trash_parent::create() {
  sprite_index = "spr_trashBtn";
  image_xscale = image_yscale = kTrashScale;
  image_speed = 0;
  dspDialog = 0;
}

void obj_trash_parent::press() {
  engine::World& w = world();
  if (dspDialog == 1 || !shell::pressAllowed(w, {})) return;
  shell::script_btnClick(w);
  dspDialog = 1;
  const obj_rankControl* control = w.findFirst<obj_rankControl>();
  shell::openQuestion(w, "Delete " + (control ? control->name_ : std::string()) + "?");
}

void createTrashButton(engine::World& world, int slot, double x, double y) {
  switch (slot) {
    case 1:
      world.instance_create<obj_trashBtn>(x, y);
      break;
    case 2:
      world.instance_create<obj_trashBtn2>(x, y);
      break;
    case 3:
      world.instance_create<obj_trashBtn3>(x, y);
      break;
    default:
      break;
  }
}

void registerDeleteAnswers() {
  shell::extensions().yes.set(kRoom, deleteShownCharacter);
  shell::extensions().dismiss.set(kRoom, letButtonsAskAgain);
}

}  // namespace characters
