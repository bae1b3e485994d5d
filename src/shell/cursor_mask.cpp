/*
 * Turns pointer, key and timer events into table and screen actions. The end step copies the
 * pointer position, remembers the tile under it, pans the magnified view and answers the phone
 * back key, in that order. Presses pair up into double clicks that toggle the magnifier, and
 * alarms finish work armed some frames earlier. The lock in pauseEvents gates the press handlers,
 * while magMoveDelay and panAnchored_ gate panning. Questions about the table go through optional
 * hooks, which are tested before each call.
 */
#include "shell/cursor_mask.h"

#include <array>
#include <cmath>

#include "common/unlock_table.h"
#include "engine/platform.h"
#include "engine/world.h"
#include "shell/back_action.h"
#include "shell/dialogs.h"
#include "shell/display_scaling.h"
#include "shell/extensions.h"
#include "shell/magnified_view.h"
#include "shell/music.h"
#include "shell/sound_effects.h"
#include "shell/transition.h"

namespace shell {
namespace {

using common::PlatformKind;

// Matches the delay of the dialog buttons, so the back key closes a dialog with the same lag as a
// released button.
constexpr int kCloseDelay = 2;
constexpr std::string_view kTable = "room0";

bool inTable(const engine::World& world) { return world.room() == kTable; }

// Rooms whose large pictures are let go when leaving them on the kinds that keep little texture memory.
bool flushesOnLeaving(const engine::World& world) {
  const std::string& room = world.room();
  // The destination counts as well as the room being left, so roomEnd must ask before it resets
  // roomNext. Leaving room_rules for room_controls flushes; leaving it for another room does not.
  const int next = world.globals.roomNext;
  using common::RoomNumber;
  if (room == "room_rules") return next == static_cast<int>(RoomNumber::room_controls);
  if (room == "gameStyleSelect")
    return next == static_cast<int>(RoomNumber::room0) || next == static_cast<int>(RoomNumber::room_mPlayWait);
  if (room == "room4") return world.globals.gameType == static_cast<int>(common::GameType::Online);
  static constexpr std::array<std::string_view, 6> kAlways{"MainScreen",    "room0",   "game_results",
                                                           "room_controls", "Credits", "room_mPlayWait"};
  for (std::string_view r : kAlways)
    if (r == room) return true;
  return false;
}

}  // namespace

void obj_cursorMask::create() {
  // Persistence carries this instance, with its armed timers, through room changes.
  persistent = true;
  xs = x, ys = y;
}

void obj_cursorMask::alarm(int timer) {
  engine::World& w = world();
  switch (timer) {
    case kDoubleClickTimer:
      singleClick = 0;
      domClick = 0;
      break;
    case kCharacterListTimer:
      if (w.room() == "room4" && w.globals.gameType == static_cast<int>(common::GameType::Online) &&
          getCharacters == 3) {
        // Cleared before the request, so one count of three asks for the list once. If the room,
        // game type or count does not match, the counter stays as it is.
        getCharacters = 0;
        if (extensions().requestCharacterList) extensions().requestCharacterList(w);
      }
      break;
    case kEnterTableTimer: enterTable(); break;
    case kNextSongTimer:
      script_ChangeMusic(w);
      if (extensions().songChanged) extensions().songChanged(w);
      break;
    case kPanBlockTimer: magMoveDelay = 0; break;
    default: break;
  }
}

void obj_cursorMask::enterTable() {
  engine::World& w = world();
  common::GlobalState& g = w.globals;
  // The location is settled before the room change is requested. Other game types, or
  // randomLocation other than 1, keep the location already chosen.
  if (g.gameType == static_cast<int>(common::GameType::SinglePlayer) && g.randomLocation == 1) {
    g.location = w.random.irandomRange(1, common::highestOpenLocation(g.maxRankEarned));
  }
  goToRoom(w, TransitionSlot::CircleReverse, common::RoomNumber::room0);
  g.pauseEvents = 0;
}

bool callOffTable(engine::World& world) {
  obj_cursorMask* mask = world.findFirst<obj_cursorMask>();
  // A timer value of 0 or less means that nothing is under way, and nothing is changed. Stopping
  // the timer leaves pauseEvents alone, so the caller has to deal with the lock.
  if (!mask || mask->alarmValue(obj_cursorMask::kEnterTableTimer) <= 0) return false;
  mask->setAlarm(obj_cursorMask::kEnterTableTimer, 0);
  return true;
}

void obj_cursorMask::endStep() {
  engine::World& w = world();
  x = w.input.pointerX();
  y = w.input.pointerY();
  // The last tile touched stays remembered once the pointer leaves it.
  if (inTable(w) && extensions().table.tileUnderPointer)
    if (const int tile = extensions().table.tileUnderPointer(w, x, y); tile != 0) thisDom = tile;
  pan();
  phoneBack();
}

// Passes on the whole offset from the press point in each step, not the movement since the last
// one. A press at 600 dragged to 550 gives 50 for as long as it is held there. Floor rounds
// downwards, so an offset of -0.5 becomes -1 while 0.5 becomes 0. Presses that start at kHandRowY
// or below it never pan.
void obj_cursorMask::pan() {
  engine::World& w = world();
  // A drag pans only from a press that panning itself took in, never from the anchor of an older one:
  // a button still held from the double click, or pressed while panning waited, moves nothing.
  if (w.input.leftPressed() || !w.input.leftHeld()) panAnchored_ = false;
  if (!inTable(w) || !magnifiedViewOn(w) || magMoveDelay != 0) return;
  if (extensions().table.humanMovingTile && extensions().table.humanMovingTile(w)) return;
  // The drag is measured on the whole table, through view 0, not through the magnified view it moves:
  // so the offset from the press point stays while the button is held and keeps the view moving.
  const engine::View& table = w.roomSetup().views[0];
  const double px = table.roomX(w.input.frameX()), py = table.roomY(w.input.frameY());
  if (w.input.leftPressed()) {
    xs = px, ys = py;
    panAnchored_ = true;
  }
  if (panAnchored_ && ys < kHandRowY) panMagnifiedView(w, std::floor(xs - px), std::floor(ys - py));
}

void obj_cursorMask::phoneBack() {
  engine::World& w = world();
  const PlatformKind kind = w.platformKind();
  if (kind != PlatformKind::Android && kind != PlatformKind::WindowsPhone) return;
  if (!w.input.keyPressed(engine::Key::PhoneBack)) return;
  // With the lock off the key means going back a screen, and it is ignored while a transition
  // runs. With the lock on it can only dismiss what is open, and does nothing if no closer is
  // found.
  if (w.globals.pauseEvents == 0) {
    if (transitionRunning(w)) return;
    script_btnClick(w);
    script_backBtnPressed(w);
    return;
  }
  engine::Instance* closer = nullptr;
  if (questionOpen(w)) {
    closer = w.findFirst<oNoBtn>();
  } else if (messageOpen(w)) {
    closer = w.findFirst<oOkBtn>();
  } else if (extensions().friendOptionPanel) {
    closer = extensions().friendOptionPanel(w);
  }
  if (!closer) return;
  script_btnClick(w);
  // Arming timer 0 directly skips the button's press and release, yet runs the same alarm as a
  // real click, including the room's dismiss action.
  closer->setAlarm(0, kCloseDelay);
}

void obj_cursorMask::rightPressAnywhere() {
  engine::World& w = world();
  if (!common::isDesktop(w.platformKind())) return;
  if (!inTable(w) || w.globals.pauseEvents != 0) return;
  const TableProbe& table = extensions().table;
  if (!table.matchInPlay || !table.matchInPlay(w)) return;
  if (table.flipTile) {
    const int tile = table.tileUnderPointer ? table.tileUnderPointer(w, w.input.pointerX(), w.input.pointerY()) : 0;
    // domClick names the tile just for the duration of flipTile. The tile is 0 when none is under
    // the pointer, and script_switchDomino runs afterwards either way.
    domClick = tile;
    table.flipTile(w, tile);
    domClick = 0;
  }
  script_switchDomino(w);
}

void obj_cursorMask::pressAnywhere() {
  engine::World& w = world();
  if (!inTable(w) || w.globals.pauseEvents != 0) return;
  const TableProbe& table = extensions().table;
  const double px = w.input.pointerX(), py = w.input.pointerY();
  if (table.pressCountsForMagnifier && !table.pressCountsForMagnifier(w, px, py)) return;
  // The first press opens a window of kDoubleClickFrames, and a second press inside it toggles the
  // magnifier. Presses at frames 100 and 115 make a pair; at 100 and 125 the alarm has already
  // cleared singleClick, so the second starts a new pair. A timer left running after a toggle does
  // no harm, because the next first press arms it afresh.
  if (singleClick == 0) {
    singleClick = 1;
    setAlarm(kDoubleClickTimer, kDoubleClickFrames);
    return;
  }
  toggleMagnifier();
  singleClick = 0;
}

void obj_cursorMask::toggleMagnifier() {
  engine::World& w = world();
  // The state is read before the toggle at the end. Switching off sends the view home and lifts
  // the pan block; switching on blocks panning for half a second, so the double click itself does
  // not drag the view.
  if (magnifiedViewOn(w)) {
    homeMagnifiedView(w);
    setAlarm(kPanBlockTimer, 0);
    magMoveDelay = 0;
  } else {
    magMoveDelay = 1;
    setAlarm(kPanBlockTimer, common::kFrameRate / 2);
  }
  toggleMagnifiedView(w);
}

void obj_cursorMask::roomEnd() {
  engine::World& w = world();
  const PlatformKind kind = w.platformKind();
  if (kind != PlatformKind::Windows && kind != PlatformKind::MacOs && kind != PlatformKind::Linux &&
      flushesOnLeaving(w))
    w.renderer().flushTextures();
  // The radio noise times the next match track; in the menus it must not start one.
  if (inTable(w)) setAlarm(kNextSongTimer, 0);
  // Reset last, since flushesOnLeaving above still reads the destination.
  w.globals.roomNext = -1;
}

void obj_cursorMask::roomStart() {
  engine::World& w = world();
  // The views are fitted first, so the room's own start action sees their final size.
  fitToDisplay(w);
  extensions().roomStart.run(w.room(), w);
}

void obj_cursorMask::gameEnd() {
  const PlatformKind kind = world().platformKind();
  if (kind == PlatformKind::Ios || kind == PlatformKind::Android || kind == PlatformKind::WindowsPhone)
    world().platform().setPowerSave(true);
}

void obj_cursorMask::keyF1() {
  if (common::switchesFullscreenWithF1(world().platformKind())) world().platform().toggleFullscreen();
}

}  // namespace shell
