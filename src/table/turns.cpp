/*
 * Runs the turn in single play: after a play or a pass the step tests for a block, then either
 * ends the game or moves to the next seat. Seats, tiles and the line live in the world, so each
 * test reads them afresh. Other code reaches the step through the hooks filled at the bottom, and
 * this code in turn calls hooks for the voice and the banner.
 */
#include "table/turns.h"

#include "rules/block.h"
#include "rules/board.h"
#include "shell/magnified_view.h"
#include "table/computer_seat.h"
#include "table/seat_marks.h"
#include "table/seats.h"
#include "table/start_game.h"
#include "table/targets.h"
#include "table/tile.h"

namespace table {
namespace {

bool anySeatOut(engine::World& world) {
  bool out = false;
  world.forEach<obj_player_parent>([&](const obj_player_parent& s) { out = out || s.dom_left == 0; });
  return out;
}

void endGame(engine::World& world, obj_startGame& game) {
  game.matchResults = 1;
  // With playMatch at 0 a further turn step returns early, so the tally timer isn't set again.
  game.playMatch = 0;
  world.forEach<obj_d_parent>([](obj_d_parent& tile) {
    if (tile.isPlaceholder()) tile.visible = false;
    else if (tile.image_index == kFaceDown) tile.image_index = kFaceUp;
  });
  shell::magnifiedViewOff(world);
  game.setAlarm(start_timer::kTally, 1);
}

}  // namespace

rules::Hand heldTiles(engine::World& world, int seat) {
  rules::Hand hand;
  for (const int id : world.globals.playerDomIds(seat)) {
    const obj_d_parent* tile = tileById(world, id);
    // The id list can still name tiles that are gone, already laid or mere placeholders; none of
    // them counts as held.
    if (!tile || tile->played == 1 || tile->isPlaceholder()) continue;
    if (seat == 1 && tile->playerHand != 1) continue;
    hand.push_back(tile->number);
  }
  return hand;
}

bool holdsMatchingTile(engine::World& world, int seat) {
  const rules::Board& line = world.globals.gameBoard;
  return !line.empty() && rules::canPlayAny(heldTiles(world, seat), line);
}

void script_blockCheck(engine::World& world) {
  auto& g = world.globals;
  // Counted once: a second look at a blocked line must not add the hands' pips again.
  if (g.blockedGame == 1 || !rules::isBlocked(g.gameBoard)) return;
  g.blockedGame = 1;
  for (int number = 1; number <= 4; ++number)
    if (obj_player_parent* s = seat(world, number)) s->block_count += rules::pipCount(heldTiles(world, number));
}

void script_passEffectChk(engine::World& world) {
  // This only sets the mark; a human who can play is left as is, not cleared.
  if (obj_player1* human = world.findFirst<obj_player1>(); human && !holdsMatchingTile(world, 1))
    human->noMatchTiles = 1;
}

void script_incTurn(engine::World& world) {
  // The block test must come first, since the end-of-game test below reads the blockedGame it
  // sets.
  script_blockCheck(world);
  obj_startGame* game = controller(world);
  if (!game || game->playMatch != 1) return;
  auto& g = world.globals;
  if (anySeatOut(world) || g.blockedGame == 1) {
    // The turn number stays where it was when the game ends.
    endGame(world, *game);
  } else if (g.turn >= 1 && g.turn <= 3) {
    ++g.turn;
    showEndTargets(world, false);
  } else {
    // Reached from seat 4, and from a turn outside 1 to 4 such as 0, so the human is next in both
    // cases.
    g.turn = 1;
    script_passEffectChk(world);
    callHook(matchHooks().announce, world, "script_playerTurn");
    showEndTargets(world, true);
  }
}

void showPass(engine::World& world, int seatNumber) {
  showPassBubble(world, seatNumber, true);
  if (obj_player_parent* s = seat(world, seatNumber)) s->playPassAnimation = 1;
  // The line's size counts halves, so 2 means one tile.
  if (world.globals.gameBoard.size() == 2) {
    callHook(matchHooks().banner, world, "Pose Pass!", kPosePassFrames);
    callHook(matchHooks().announce, world, "script_posePass");
  } else {
    callHook(matchHooks().announce, world, "script_pass");
  }
}

void endPassFace(engine::World& world, int seatNumber) {
  showPassBubble(world, seatNumber, false);
  if (obj_player_parent* s = seat(world, seatNumber)) s->playPassAnimation = 0;
}

void installTurnHooks(MatchHooks& hooks) {
  hooks.turnStep = script_incTurn;
  hooks.passCheck = script_passEffectChk;
  hooks.chooseLead = script_findPoseAI;
}

}  // namespace table
