/*
 * Plays the right-hand figure's part of the demonstration on top of a blinking avatar. Timer 3,
 * armed from outside, starts it; the figure then points out the turn display, shows a tap and its
 * stats bubble, and hands on to the manager. Blinking has a timer of its own, so it runs on beside
 * the script, even while the bubble takes the avatar's place.
 */
#include "table/controls_tutorial_figures.h"

#include "characters/avatar_layers.h"
#include "characters/screen_fonts.h"
#include "common/sprite_catalog.h"
#include "engine/world.h"
#include "table/banners.h"
#include "table/controls_tutorial.h"
#include "table/controls_tutorial_pieces.h"
#include "table/seats.h"

namespace table {
namespace {

constexpr double kFigureScale = 0.6;
constexpr int kFirstBlinkSeconds = 4, kLastBlinkSeconds = 7;
constexpr double kBubbleScale = 1.2;
constexpr double kTagRise = 0.3;  // of the bubble's height, above its origin
constexpr double kLineStep = 35;
constexpr characters::Lettering kBubbleLettering{engine::fonts::kBold, 21};

constexpr const char* kTurnCaption = "These display the current players turn";
constexpr const char* kTapCaption =
    "Tap a players avatar to see their wins/pts#(Double tap in multiplayer to view full stats)";

void showTurnDisplay(engine::World& w, bool show) {
  showAll<oControlsArrow>(w, show);
  showAll<object299>(w, show);
  showAll<oTurnIcon>(w, show);
}

}  // namespace

void ControlsFigure::create() {
  sprite_index = std::string(characters::kHeadSprite);
  look = otherAvatarLook(world().random);
  // The chin number of the random look also picks the head sprite's image, and speed 0 holds it
  // there.
  image_index = look.avatarChin;
  image_speed = 0;
  image_xscale = image_yscale = kFigureScale;
  armBlinkWait();
}

// Draws a fresh wait in whole seconds for each blink, so that figures don't keep blinking in step.
void ControlsFigure::armBlinkWait() {
  setAlarm(kBlinkTimer, world().random.irandomRange(kFirstBlinkSeconds, kLastBlinkSeconds) * kSecond);
}

void ControlsFigure::alarm(int timer) {
  if (timer != kBlinkTimer) return;
  eyesShut = !eyesShut;
  if (eyesShut) setAlarm(kBlinkTimer, kHalfSecond);
  else armBlinkWait();
}

void ControlsFigure::drawAvatar() {
  characters::AvatarExpression face;
  face.playAnimation = eyesShut;
  characters::drawAvatar(*this, look, face, *this, kFigureScale);
}

void ControlsFigure::draw() { drawAvatar(); }

// The timers run 3, 4, 0, then 1 twice. Other numbers go to the base class, so the blink timer
// needs a number that none of these cases takes.
void oControlsP2::alarm(int timer) {
  engine::World& w = world();
  switch (timer) {
    case 3:
      text = kTurnCaption;
      if (oControlsTurnMsg* box = w.findFirst<oControlsTurnMsg>()) box->msg = "Turn: Player 2";
      showTurnDisplay(w, true);
      setAlarm(4, 2 * kSecond);
      break;
    case 4:
      showTurnDisplay(w, false);
      text.clear();
      str.clear();
      setAlarm(0, kSecond);
      break;
    case 0:
      if (oControlsFinger2* finger = w.findFirst<oControlsFinger2>()) {
        finger->visible = true;
        finger->setAlarm(0, 2);
      }
      text = kTapCaption;
      setAlarm(1, kHalfSecond);
      break;
    case 1:
      // bubbleStep_ tells the two runs of timer 1 apart: the first opens the bubble for two
      // seconds, the second closes it and clears the flag so that the next round starts afresh.
      if (!bubbleStep_) {
        show_stats = 1;
        str = "0 Wins";
        bubbleStep_ = true;
        setAlarm(1, 2 * kSecond);
        break;
      }
      bubbleStep_ = false;
      show_stats = 0;
      showAll<oControlsFinger2>(w, false);
      showAll<oControlsArrow>(w, false);
      text.clear();
      str.clear();
      // Arms the manager's zoom step; without it the demonstration would stop here.
      if (oControlsManager* m = w.findFirst<oControlsManager>()) m->setAlarm(2, kSecond);
      break;
    default:
      ControlsFigure::alarm(timer);
  }
}

void oControlsP2::draw() {
  if (show_stats == 1) drawStatsBubble();
  else drawAvatar();
  drawTableCaption(world(), text);
}

void oControlsP2::drawStatsBubble() {
  engine::Renderer& renderer = world().renderer();
  engine::SpriteDraw bubble;
  bubble.sprite = "spr_0wins";
  bubble.x = x;
  bubble.y = y;
  bubble.xscale = bubble.yscale = kBubbleScale;
  renderer.drawSprite(bubble);
  const common::SpriteInfo* info = common::findSprite(bubble.sprite);
  const double top = y - kTagRise * (info ? info->height * kBubbleScale : 0);
  renderer.drawText(characters::centredText(kBubbleLettering, "Player 2", x, top, engine::kWhite));
  renderer.drawText(characters::centredText(kBubbleLettering, str, x, top + kLineStep, engine::kWhite));
}

}  // namespace table
