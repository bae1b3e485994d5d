/*
 * Runs the three slot panels: filling them, taking presses and leading on to the next screen.
 * Offline a panel is filled from its save section in create(); online it shows a busy label until
 * an alarm fills it from the server's list or ends the wait. A press marks the panel, and the
 * release on it stores the slot in `charCreate`, then either activates the character or opens the
 * editor.
 */
#include "characters/slot_panel.h"

#include "characters/avatar_create.h"
#include "characters/rank_button.h"
#include "characters/save_accesses.h"
#include "characters/stats_display.h"
#include "engine/world.h"
#include "shell/busy_label.h"
#include "shell/cursor_mask.h"
#include "shell/decorations.h"
#include "shell/extensions.h"
#include "shell/sound_effects.h"
#include "shell/transition.h"

namespace characters {
namespace {

constexpr double kPanelXScale = 0.85, kPanelYScale = 0.94;
constexpr double kBusyAbove = 15;           // the busy label's centre above the panel's top
// With the panel's top at y = 140 and a height of 200, the avatar stands at 140 + 0.32 * 200 =
// 204.
constexpr double kServerAvatarDrop = 0.32;  // of the panel's height, below its top

bool paused(const engine::World& world) { return world.globals.pauseEvents != 0; }

bool online(const engine::World& world) {
  return world.globals.gameType == static_cast<int>(common::GameType::Online);
}

// Reads the panel's `rank_`, so the panel must be filled before this is called. A slot outside 1
// to 3 gets no button.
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

// Returns null when no panel has that number, so callers must check.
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
  if (online(world())) waitForServer();
}

// The character list is asked for once, when all three panels wait for it.
void obj_statsPanel::waitForServer() {
  engine::World& w = world();
  auto& label = w.instance_create<shell::obj_loadLbl>(x + shell::spriteWidth(*this) / 2, y - kBusyAbove);
  busyLabel = label.id;
  if (auto* cursor = w.findFirst<shell::obj_cursorMask>()) {
    // Each waiting panel adds one to the count and sets the same timer again, so three panels
    // share a single alarm.
    ++cursor->getCharacters;
    cursor->setAlarm(shell::obj_cursorMask::kCharacterListTimer, 2);
  }
}

void obj_statsPanel::stopWaiting() {
  if (engine::Instance* label = world().find(busyLabel)) label->instance_destroy();
  // release() looks this id up to decide whether the slot may be tapped online, so ending the wait
  // also opens the slot to taps.
  busyLabel = engine::kNoone;
}

void obj_statsPanel::fillFromServer() {
  engine::World& w = world();
  const auto& list = shell::extensions().online.slotList;
  // Without an online extension the list is empty, and fromWire() gets no texts.
  const std::vector<std::string> texts = list ? list(w, slot) : std::vector<std::string>{};
  // Has to come first: the look, the rank title and the rank button below are all taken from the
  // loaded record.
  load(fromWire(texts));
  sprite_index = std::string(kFilledSlotSprite);
  image_index = 0;
  image_speed = 0;
  stopWaiting();
  w.instance_create<avatarCreate>(x + shell::spriteWidth(*this) / 2, y + kServerAvatarDrop * shell::spriteHeight(*this))
      .setLook(withinRange(look()));
  // Resets just the title part of the panel, so nothing from an earlier title survives if
  // script_rankTitle() leaves a field alone.
  static_cast<rules::RankTitleFields&>(*this) = rules::RankTitleFields{};
  rules::script_rankTitle(rank_, score_, *this);
  createRankButton(*this);
}

// Timer 1 fills the panel and ends the wait; timer 2 ends the wait and leaves the panel's contents
// as they are.
void obj_statsPanel::alarm(int timer) {
  if (timer == 1) fillFromServer();
  if (timer == 2) stopWaiting();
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

// Clears the mark when the press ends. Were it to run before release() for the same tap, IsClicked
// would already be 0 and the tap would do nothing.
void obj_statsPanel::releaseAnywhere() {
  if (!showsPressed()) return;
  image_index = 0;
  IsClicked = 0;
}

void obj_statsPanel::release() {
  engine::World& w = world();
  // Only press() sets IsClicked to 1, so a pointer pressed elsewhere and let go over this panel
  // does not select it.
  if (paused(w) || IsClicked != 1) return;
  IsClicked = 0;
  if (anotherPanelPressed()) return;
  w.forEach<obj_statsPanel>([](obj_statsPanel& p) { p.image_index = 0; });
  // Online a slot takes no tap until the server has said what it holds.
  if (online(w) && w.find(busyLabel)) return;
  shell::script_btnClick(w);
  // Set before script_activateChar(), which finds its panel through this global.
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

// Copies the chosen character's name, nation and rank into the globals before moving on. Single
// play goes to the game style room; any other game type is handed to the online extension, and
// without one no room change starts here.
void script_activateChar(engine::World& world) {
  const obj_statsPanel* panel = slotPanel(world, world.globals.charCreate);
  if (!panel || !panel->filled()) return;
  common::GlobalState& g = world.globals;
  g.userName = panel->name_;
  g.nationality = panel->nation_;
  g.rank = panel->rank_;
  if (g.gameType == static_cast<int>(common::GameType::SinglePlayer))
    shell::goToRoom(world, shell::TransitionSlot::LeftRight, common::RoomNumber::gameStyleSelect);
  else if (const auto& select = shell::extensions().online.selectCharacter)
    select(world);
}

}  // namespace characters
