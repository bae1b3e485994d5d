#include "characters/slot_panel.h"

#include "characters/rank_button.h"
#include "characters/save_accesses.h"
#include "characters/stats_display.h"
#include "engine/world.h"
#include "shell/decorations.h"
#include "shell/sound_effects.h"
#include "shell/transition.h"

namespace characters {
namespace {

constexpr double kPanelXScale = 0.85, kPanelYScale = 0.94;

bool paused(const engine::World& world) { return world.globals.pauseEvents != 0; }

void createRankButton(obj_statsPanel& panel) {
  engine::World& w = panel.world();
  const double middle = panel.x + shell::spriteWidth(panel) / 2;
  switch (panel.slot) {
    case 1: w.instance_create<obj_rankBtn1>(middle, panel.y, panel.rank_); break;
    case 2: w.instance_create<obj_rankBtn2>(middle, panel.y, panel.rank_); break;
    case 3: w.instance_create<obj_rankBtn3>(middle, panel.y, panel.rank_); break;
    default: break;
  }
}

}  // namespace

obj_statsPanel* slotPanel(engine::World& world, int slot) {
  obj_statsPanel* found = nullptr;
  world.forEach<obj_statsPanel>([&](obj_statsPanel& p) {
    if (!found && p.slot == slot) found = &p;
  });
  return found;
}

void obj_statsPanel::create() {
  IsClicked = 0;
  // The card is drawn narrower and shorter than its picture; scaling the instance keeps the part that
  // takes presses, and the layout measured from it, the same as what is shown.
  image_xscale = kPanelXScale;
  image_yscale = kPanelYScale;
  if (script_initCharDsp(*this, *this, slotSection(slot))) createRankButton(*this);
}

bool obj_statsPanel::anotherPanelPressed() const {
  bool pressed = false;
  world().forEach<obj_statsPanel>([&](const obj_statsPanel& p) { pressed = pressed || (&p != this && p.showsPressed()); });
  return pressed;
}

void obj_statsPanel::press() {
  if (paused(world()) || shell::transitionRunning(world()) || anotherPanelPressed()) return;
  image_index = 1;
  IsClicked = 1;
}

void obj_statsPanel::releaseAnywhere() {
  if (!showsPressed()) return;
  image_index = 0;
  IsClicked = 0;
}

void obj_statsPanel::release() {
  engine::World& w = world();
  if (paused(w) || IsClicked != 1) return;
  IsClicked = 0;
  if (anotherPanelPressed()) return;
  w.forEach<obj_statsPanel>([](obj_statsPanel& p) { p.image_index = 0; });
  shell::script_btnClick(w);
  w.globals.charCreate = slot;
  if (filled())
    script_activateChar(w);
  else
    shell::goToRoom(w, shell::TransitionSlot::LeftRight, common::RoomNumber::avatar_select);
}

void obj_statsPanel::draw() {
  drawSelf();
  if (filled()) script_dspStatsSP(*this, *this);
}

void script_activateChar(engine::World& world) {
  const obj_statsPanel* panel = slotPanel(world, world.globals.charCreate);
  if (!panel || !panel->filled()) return;
  common::GlobalState& g = world.globals;
  g.userName = panel->name_;
  g.nationality = panel->nation_;
  g.rank = panel->rank_;
  // Online the chosen character is announced to the game server, which then opens the lobby.
  if (g.gameType == static_cast<int>(common::GameType::SinglePlayer))
    shell::goToRoom(world, shell::TransitionSlot::LeftRight, common::RoomNumber::gameStyleSelect);
}

}  // namespace characters
