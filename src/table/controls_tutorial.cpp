/*
 * Runs the opening and closing steps of the demonstration as a chain of timers, each step arming
 * the next. create hands the show to the double six; it comes back when timer 2 is armed from
 * outside, passes through the zoom step and perhaps the full-screen caption, and startAgain
 * returns it to the double six. The other pieces are looked up by type at each step and passed
 * over if absent.
 */
#include "table/controls_tutorial.h"

#include "characters/screen_fonts.h"
#include "engine/effects.h"
#include "engine/world.h"
#include "shell/decorations.h"
#include "shell/magnified_view.h"
#include "shell/sound_effects.h"
#include "shell/transition.h"
#include "table/controls_tutorial_pieces.h"
#include "table/pop_text.h"

namespace table {
namespace {

constexpr double kTitleAcross = 0.49, kTitleDrop = 10;
constexpr characters::Lettering kTitleLettering{popFace(25), 25};
constexpr engine::Colour kSmokeGrey{128, 128, 128};
constexpr double kSmokeSpread = 12;
constexpr int kCardDepth = 10;  // behind the pieces, whose captions it carries

void setTurnBox(engine::World& w, const char* msg) {
  if (oControlsTurnMsg* box = w.findFirst<oControlsTurnMsg>()) box->msg = msg;
}

}  // namespace

void oControlsManager::create() {
  sprite_index = "spr_controlsTitle";
  depth = kCardDepth;
  engine::World& w = world();
  text2 = kDoubleSixCaption;
  showAll<oControlsEndTarget>(w, false);
  if (oControlsDouble6* tile = w.findFirst<oControlsDouble6>()) tile->setAlarm(0, kSecond);
  w.instance_create<oControlsMagTurn>(0, 0);
  setTurnBox(w, "Turn: Player 4");
}

// The timers run 2, then 1 twice, then 3, with 4 and 5 put in before 3 where F1 switches the
// screen. Timer 5 only adds half a second to the caption's two seconds.
void oControlsManager::alarm(int timer) {
  switch (timer) {
    case 2:
      text2 = kZoomCaption;
      setAlarm(1, kSecond);
      break;
    case 1:
      switchMagnifiedView();
      break;
    case 4:
      text2 = kFullScreenCaption;
      setAlarm(5, 2 * kSecond);
      break;
    case 5:
      setAlarm(3, kHalfSecond);
      break;
    case 3:
      startAgain();
      break;
    default:
      break;
  }
}

// Runs twice a round: the first call makes ctr 1 and arms timer 1 again, the second makes it 2,
// resets it and goes on. Two switches leave the view as the round found it.
void oControlsManager::switchMagnifiedView() {
  engine::World& w = world();
  ++ctr;
  text2.clear();
  shell::toggleMagnifiedView(w);
  if (ctr < 2) {
    setAlarm(1, kSecond);
    return;
  }
  ctr = 0;
  // The key is shown where it works.
  if (common::switchesFullscreenWithF1(w.platformKind())) setAlarm(4, kHalfSecond);
  else setAlarm(3, kHalfSecond);
}

void oControlsManager::startAgain() {
  engine::World& w = world();
  showAll<oControlsEndTarget>(w, false);
  if (oControlsDouble6* tile = w.findFirst<oControlsDouble6>()) {
    // One puff 12 to the left of the tile and one 12 to the right, placed before comeBack so that
    // they mark where it lay.
    for (const double side : {-kSmokeSpread, kSmokeSpread})
      engine::effect_create_below(w, engine::EffectKind::Smoke, tile->x + side, tile->y, engine::EffectSize::Large,
                                  kSmokeGrey);
    tile->comeBack();
  }
  shell::script_switchDomino(w);
  text2 = kDoubleSixCaption;
  setTurnBox(w, "Turn: Player 4");
}

// Any tap leaves, whatever is on screen; a change refused during a transition lets the show go on.
void oControlsManager::releaseAnywhere() {
  engine::World& w = world();
  shell::script_btnClick(w);
  shell::goToRoom(w, shell::TransitionSlot::CircleFade, common::RoomNumber::room_rules);
}

void oControlsManager::draw() {
  drawSelf();
  engine::TextDraw title = characters::centredText(kTitleLettering, text, x + kTitleAcross * shell::spriteWidth(*this),
                                                   y + kTitleDrop, engine::kWhite);
  title.valign = engine::VAlign::Top;
  world().renderer().drawText(title);
  drawTableCaption(world(), text2);
}

}  // namespace table
