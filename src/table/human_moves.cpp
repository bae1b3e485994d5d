// The human's hand: pressing and dragging a tile, rearranging the hand by dropping one tile on
// another, and laying a tile the moment it touches the target at a matching open end.

#include "rules/board.h"
#include "rules/key.h"
#include "shell/lost_connection.h"
#include "shell/magnified_view.h"
#include "shell/sound_effects.h"
#include "table/clean_up.h"
#include "table/line_layout.h"
#include "table/match_hooks.h"
#include "table/seats.h"
#include "table/start_game.h"
#include "table/table_client.h"
#include "table/targets.h"
#include "table/tile.h"

namespace table {
namespace {

bool inputLocked(engine::World& world) { return world.globals.pauseEvents != 0; }

bool matchInPlay(engine::World& world) {
  const obj_startGame* game = controller(world);
  return game && game->playMatch == 1;
}

obj_player1* human(engine::World& world) { return world.findFirst<obj_player1>(); }

void setMovingDomino(engine::World& world, int value) {
  if (obj_player1* p = human(world)) p->movingDomino = value;
}

// The gate of every play from the hand.
bool humansTurn(engine::World& world) {
  // Single play goes by the turn number. Online the seat must be the client's current one and not
  // have played yet, which bars a second tile in the same turn.
  if (!onlineMatch(world)) return world.globals.turn == 1;
  const obj_player1* p = human(world);
  const TableClient* client = findTableClient(world);
  return p && client && client->currentTurn == p->player && p->played == 0;
}

// Online, the game-server client is gone at the moment of a play: the match cannot go on.
void loseConnection(engine::World& world) {
  script_cleanUp(world);
  shell::showLostConnection(world);
}

}  // namespace

void obj_d_parent::create() {
  image_index = kFaceDown;
  image_speed = 0;
  setScale(kHandScale);
  depth = kTileDepth;
  homeX = x, homeY = y;
  // A tile touching another tile marks it for a swap; a tile touching a target tries to play
  // there. Both handlers may run again while the contact lasts, so they check the state
  // themselves.
  onCollision<obj_d_parent>([this](obj_d_parent&) { markAsSwapTarget(); });
  onCollision<obj_addTop>([this](obj_addTop&) { touchTarget(End::Top); });
  onCollision<obj_addBottom>([this](obj_addBottom&) { touchTarget(End::Bottom); });
}

void obj_d_parent::goHome() { x = homeX, y = homeY; }

void obj_d_parent::press() {
  engine::World& w = world();
  if (!matchInPlay(w) || inputLocked(w) || w.globals.playSix != 0) return;
  if (playerHand != 1 || played == 1 || isPlaceholder()) return;
  pressed = 1;
  // Keeps the grip: a tile at x 300 pressed at 310 stores 10, and with the pointer at 350 it
  // stands at 340 instead of jumping under it.
  xoffs = w.input.pointerX() - x;
  yoffs = w.input.pointerY() - y;
  setMovingDomino(w, 1);
}

void obj_d_parent::endStep() {
  engine::World& w = world();
  if (playerHand != 1 || !matchInPlay(w)) return;
  if (inputLocked(w)) {
    // A dialog opened: nothing stays in the air or marked.
    if (played == 0) {
      goHome();
      setScale(kHandScale);
      depth = kTileDepth;
      pressed = 0;
      if (colorBlend == 1) releaseSwapMark();
    }
    setMovingDomino(w, 0);
    return;
  }
  // The mark goes once the tile no longer touches another, which frees switchPos for the next
  // candidate.
  if (colorBlend == 1 && played == 0 && !w.placeMeeting<obj_d_parent>(*this, x, y)) releaseSwapMark();
  if (pressed == 1 && played == 0) {
    x = w.input.pointerX() - xoffs;
    y = w.input.pointerY() - yoffs;
    depth = kTileFrontDepth;
    if (shell::magnifiedViewOn(w)) setScale(y < kMagnifiedDragLine ? kMagnifiedDragScale : kHandScale);
  }
  // A tile let go while enlarged for the magnified view returns to hand size here.
  if (played == 0 && pressed == 0 && image_xscale == kMagnifiedDragScale) setScale(kHandScale);
}

void obj_d_parent::markAsSwapTarget() {
  engine::World& w = world();
  obj_startGame* game = controller(w);
  if (!game) return;
  if (game->playMatch != 1) {
    colorBlend = 0;
    image_blend = engine::kWhite;
    return;
  }
  // The held tile is left out, so the mark falls on the resting one. switchPos admits one marked
  // tile at a time, even when the held tile covers two.
  if (playerHand != 1 || pressed == 1 || played == 1 || w.globals.playSix != 0 || game->switchPos != 0) return;
  // A placeholder is shown while it is marked, so the player can see that the empty slot will take
  // the tile; releaseSwapMark hides it again.
  if (isPlaceholder()) visible = true;
  image_blend = kSwapTint;
  colorBlend = 1;
  game->switchPos = 1;
  game->switchDom = id;
}

void obj_d_parent::releaseSwapMark() {
  image_blend = engine::kWhite;
  colorBlend = 0;
  if (isPlaceholder()) visible = false;
  if (obj_startGame* game = controller(world())) {
    game->switchPos = 0;
    game->switchDom = engine::kNoone;
  }
}

void obj_d_parent::release() {
  engine::World& w = world();
  obj_startGame* game = controller(w);
  if (!game || game->playMatch != 1 || inputLocked(w) || playerHand != 1) return;
  // Only the tile that was held acts: a release over a resting tile leaves the hand as it is.
  const bool held = pressed == 1;
  // The flag is read before it is cleared, since what follows depends on whether this tile was the
  // one held.
  pressed = 0;
  setMovingDomino(w, 0);
  depth = kTileDepth;
  if (played == 1 || !held) return;
  obj_d_parent* target = tileById(w, game->switchDom);
  if (target && target != this) {
    // The homes are swapped, not the positions: with homes at x 280 and 341, the held tile goes to
    // 341 and the other to 280. Both then return to their new homes, and without a marked tile the
    // held one goes back to its old one.
    std::swap(homeX, target->homeX);
    std::swap(homeY, target->homeY);
    target->goHome();
  }
  goHome();
  shell::script_switchDomino(w);
}

// Puts the tile back without a swap, wherever the pointer was let go.
void obj_d_parent::releaseAnywhere() {
  if (playerHand != 1 || played == 1) return;
  pressed = 0;
  setMovingDomino(world(), 0);
  depth = kTileDepth;
  goHome();
}

// Decides whether a contact is a play. Laying clears playerHand and sets played, so a further
// contact of the same tile stops at the first checks.
void obj_d_parent::touchTarget(End end) {
  engine::World& w = world();
  obj_player1* p = human(w);
  if (!p || playerHand != 1 || played == 1 || isPlaceholder() || !matchInPlay(w)) return;
  if (onlineMatch(w) && !findTableClient(w)) {
    // Contact can repeat while the room is already changing, and the clean-up must not run again
    // then.
    if (!w.roomChangePending()) loseConnection(w);
    return;
  }
  if (!humansTurn(w)) return;
  // A free lead has no open number to match, so any tile will do, but it goes through the top
  // target alone.
  if (p->pose == 1) {
    if (end == End::Top)
      if (const obj_addTop* target = w.findFirst<obj_addTop>()) layFreeLead(*target);
    return;
  }
  const rules::Board& board = w.globals.gameBoard;
  if (!board.empty() && rules::canPlay(board, number, end)) layAt(end);
}

// The steps common to both ways of laying. Clearing playerHand and setting played closes the tile
// to dragging, swapping and flipping.
void obj_d_parent::leaveHand() {
  engine::World& w = world();
  depth = kTileDepth;
  pressed = 0;
  playerHand = 0;
  played = 1;
  setScale(kBoardScale);
  setMovingDomino(w, 0);
  // The mask covers the slot the tile came from, so it uses the home position and not the place
  // where the tile now lies.
  w.instance_create<obj_dMask>(homeX, homeY);
  shell::script_dominoSound(w);
}

// Relies on touchTarget having found the controller, the human's seat and, online, the client;
// none is checked again here.
void obj_d_parent::layFreeLead(const engine::Instance& target) {
  engine::World& w = world();
  obj_startGame* game = controller(w);
  obj_player1* p = human(w);
  // Undoes a flip made in the hand before the tile opens the line.
  image_angle = 0;
  game->poseID = id;
  x = target.x, y = target.y;
  leaveHand();
  w.globals.gameBoard = {top_num, bottom_num};
  p->dom_left -= 1;
  // With pose cleared, the human's later plays must match an open end.
  p->pose = 0;
  p->played = 1;
  // A double keeps angle 0 and any other tile lies at 90.
  if (top_num != bottom_num) image_angle = 90;
  setOpeningEnds(w, *this);
  showEndTargets(w, false);
  if (onlineMatch(w)) {
    findTableClient(w)->requestPlayTile(number, int(End::Top));
  } else {
    // The lead passes the turn to seat 2 directly, without the turn step that layAt calls.
    w.globals.turn = 2;
  }
}

void obj_d_parent::layAt(End end) {
  engine::World& w = world();
  // A copy, because the board is overwritten below while the matching half and the key test need
  // the line as it was before this tile.
  const rules::Board before = w.globals.gameBoard;
  const bool topNumMatches = rules::matchingHalf(number, rules::openNumber(before, end)) == top_num;
  w.globals.gameBoard = rules::play(before, number, end);
  // Set before the angle and the placing, which are both handed this tile.
  double_ = rules::isDouble(number) ? 1 : 0;
  image_angle = layingAngle(w, *this, end, topNumMatches);
  leaveHand();
  layAtEnd(w, *this, end);

  obj_player1* p = human(w);
  if (onlineMatch(w)) {
    p->played = 1;
    findTableClient(w)->requestPlayTile(number, int(end));
    return;
  }
  p->dom_left -= 1;
  // A key counts only with the last tile of the hand, and is judged against the line before that
  // tile was laid.
  if (p->dom_left == 0 && rules::isKey(before, number)) controller(w)->key = 1;
  callHook(matchHooks().turnStep, w);
}

// Turns the picture and leaves top_num and bottom_num alone, so it has no effect on what the tile
// can match. It does not ask whose turn it is.
void script_flipDomino(engine::World& world, engine::InstanceId tileUnderPointer) {
  obj_d_parent* tile = tileById(world, tileUnderPointer);
  if (world.globals.pauseEvents != 0 || !tile || tile->playerHand != 1 || tile->played == 1 || tile->isPlaceholder())
    return;
  if (tile->image_angle == 0) tile->image_angle = 180;
  else if (tile->image_angle == 180) tile->image_angle = 0;
}

}  // namespace table
