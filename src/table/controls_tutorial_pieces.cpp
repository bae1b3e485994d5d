/*
 * Plays the mock table's moves as a chain of timers and path ends. Timer 0 of the double six turns
 * it up and slides it to the centre; its arrival shows the end targets and sets timer 0 of the
 * hand tile. That tile travels out and back with the pointer on it, then hands over to oControlsP2
 * through timer 3. comeBack() sets the double six to start another round. Pieces find each other
 * by type in the world, so a link whose piece is absent is skipped and the chain ends there.
 */
#include "table/controls_tutorial_pieces.h"

#include "characters/screen_fonts.h"
#include "shell/decorations.h"
#include "shell/magnified_view.h"
#include "table/controls_tutorial.h"
#include "table/pop_text.h"
#include "table/controls_tutorial_figures.h"
#include "table/controls_tutorial_paths.h"
#include "table/tile.h"

namespace table {
namespace {

constexpr int kClassicSet = 1;
constexpr int kDoubleSix = 27;
constexpr double kTableTileScale = 0.35, kLaidScale = 0.38, kHandTileScale = 0.9;
constexpr double kBoxTitleAcross = 0.49, kBoxTitleDrop = 10;
constexpr double kMagTurnX = 792, kMagTurnY = 286, kMagTurnScale = 0.3, kMagTurnAngle = 270;
// The lettering the table itself gives its captions of this size.
constexpr characters::Lettering kBoxLettering{popFace(25), 25};
constexpr characters::Lettering kCaptionLettering{popFace(25), 25};

// With image_speed at 0 the chosen frame stays put, which lets image_index stand for the face a
// tile shows.
void lookOf(engine::Instance& piece, const std::string& sprite, int frame, double scale) {
  piece.sprite_index = sprite;
  piece.image_index = frame;
  piece.image_speed = 0;
  piece.image_xscale = piece.image_yscale = scale;
}

oControlsManager* manager(engine::World& w) { return w.findFirst<oControlsManager>(); }

}  // namespace

void drawTableCaption(engine::World& world, const std::string& caption) {
  if (caption.empty()) return;
  // The room setup must hold at least one view. Where that view has no width or height, the room's
  // own takes its place.
  const engine::View& view = world.roomSetup().views[0];
  const double width = view.width > 0 ? view.width : world.roomSetup().width;
  const double height = view.height > 0 ? view.height : world.roomSetup().height;
  engine::TextDraw d =
      characters::centredText(kCaptionLettering, caption, view.x + width / 2, view.y + 0.3 * height, engine::kBlack);
  d.valign = engine::VAlign::Top;
  world.renderer().drawText(d);
}

void oControlsTurnMsg::create() { lookOf(*this, "spr_turnBox", 0, 1); }

void oControlsTurnMsg::draw() {
  drawSelf();
  engine::TextDraw d = characters::centredText(kBoxLettering, msg, x + kBoxTitleAcross * shell::spriteWidth(*this),
                                               y + kBoxTitleDrop, engine::kWhite);
  d.valign = engine::VAlign::Top;
  world().renderer().drawText(d);
}

void oControlsDouble6::create() { lookOf(*this, tileSprite(kClassicSet, kDoubleSix), kFaceDown, kTableTileScale); }

void oControlsDouble6::alarm(int timer) {
  if (timer != 0) return;
  image_xscale = image_yscale = kLaidScale;
  image_index = kFaceUp;
  // From its place at (130, 290) the path ends at (507, 380), between the end targets at y 335 and
  // y 445.
  followFromHere(*this, DoubleSixLeadPath());
}

void oControlsDouble6::pathEnd() {
  engine::World& w = world();
  showAll<oControlsEndTarget>(w, true);
  if (oControlsManager* m = manager(w)) m->text2.clear();
  if (oControlsTurnMsg* box = w.findFirst<oControlsTurnMsg>()) box->msg = "Turn: Player 1";
  if (oControlsDomHand1* tile = w.findFirst<oControlsDomHand1>()) tile->setAlarm(0, kSecond);
}

void oControlsDouble6::comeBack() {
  // The path ends first, so that a slide still under way cannot carry the tile off again after it
  // is put back.
  path_end();
  x = xstart, y = ystart;
  lookOf(*this, sprite_index, kFaceDown, kTableTileScale);
  setAlarm(0, kSecond);
}

void oControlsDomHand1::create() {
  lookOf(*this, tileSprite(kClassicSet, 11), kFaceUp, kHandTileScale);
  cond = 1;
}

void oControlsDomHand1::alarm(int timer) {
  if (timer != 0) return;
  followFromHere(*this, HandTilePlayPath());
  showAll<oControlsFinger>(world(), true);
  text = "Drag a domino to the + icon to play";
}

void oControlsDomHand1::pathEnd() {
  engine::World& w = world();
  // One handler serves both legs, and cond tells them apart. The first arrival, from (470, 576) to
  // the target at (507, 445), starts the return; the second closes the round and sets cond back to
  // 1 for the next.
  if (cond == 1) {
    followFromHere(*this, path_playDominoReverse());
    cond = 2;
    return;
  }
  // Set exactly, so that rounding along the two legs cannot build up from round to round.
  x = xstart, y = ystart;
  showAll<oControlsFinger>(w, false);
  showAll<oControlsEndTarget>(w, false);
  text.clear();
  cond = 1;
  if (oControlsP2* figure = w.findFirst<oControlsP2>()) figure->setAlarm(3, kSecond);
}

void oControlsDomHand1::draw() {
  drawSelf();
  drawTableCaption(world(), text);
}

void oControlsDomHand2::create() { lookOf(*this, tileSprite(kClassicSet, 9), kFaceUp, kHandTileScale); }

void oControlsDomino1::create() { lookOf(*this, tileSprite(kClassicSet, 0), kFaceDown, kTableTileScale); }

void oControlsFinger::create() {
  lookOf(*this, "spr_controlsFinger", 0, 1);
  visible = false;
}

// Copies the tile's position while hidden too, so the pointer is already in place when the tile's
// timer shows it.
void oControlsFinger::endStep() {
  if (const oControlsDomHand1* tile = world().findFirst<oControlsDomHand1>()) x = tile->x, y = tile->y;
}

void oControlsFinger2::create() {
  lookOf(*this, "spr_controlsFinger", 0, 1);
  visible = false;
}

void oControlsFinger2::alarm(int timer) {
  if (timer == 0) {
    // The last tap left it at the far end of its path, and the path is laid from where it stands,
    // so it must go back first. Showing it is left to the caller; timer 1 hides it.
    x = xstart, y = ystart;
    followFromHere(*this, AvatarTapPath());
  } else if (timer == 1) {
    visible = false;
  }
}

void oControlsFinger2::pathEnd() { setAlarm(1, kSecond); }

void oControlsOption::create() { lookOf(*this, "spr_tableOptBtn", 0, 1); }

void oControlsMagTurn::draw() {
  // Asked anew at each draw, so the box follows the view being switched on or off without any
  // state of its own.
  if (!shell::magnifiedViewOn(world())) return;
  engine::SpriteDraw d;
  d.sprite = "spr_turnBox";
  d.x = kMagTurnX;
  d.y = kMagTurnY;
  d.xscale = d.yscale = kMagTurnScale;
  d.angle = kMagTurnAngle;
  world().renderer().drawSprite(d);
}

void oControlsEndTarget::create() {
  sprite_index = "spr_addTarget";
  // Unlike the pieces set up by lookOf, the target keeps its picture running, at a quarter of a
  // frame per step.
  image_speed = 0.25;
}

void oControlsArrow::create() {
  lookOf(*this, "spr_controlsArrow", 0, 1);
  visible = false;
}

void object299::create() {
  lookOf(*this, "spr_controlsMarker", 0, 1);
  visible = false;
}

}  // namespace table
