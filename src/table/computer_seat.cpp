/*
 * Plays a computer seat's turn: computerMove picks the easy or hard rules, which choose from the
 * seat's held tiles and the current board, and play sends the choice to commitMove or, when it is
 * empty, to passTurn. Neither finishes the turn itself: one leaves moveDomino at 1 on the seat,
 * the other an armed end-of-pass timer.
 */
#include "table/computer_seat.h"

#include "rules/board.h"
#include "rules/easy_ai.h"
#include "rules/hard_ai.h"
#include "rules/key.h"
#include "rules/lead.h"
#include "table/laying.h"
#include "table/start_game.h"
#include "table/tile.h"
#include "table/turns.h"

namespace table {
namespace {

// The lead reads the seven tiles of the deal, in deal order.
rules::Hand dealtTiles(engine::World& world, int seat) {
  rules::Hand hand;
  for (const int id : world.globals.playerDomIds(seat))
    if (const obj_d_parent* tile = tileById(world, id)) hand.push_back(tile->number);
  return hand;
}

void play(obj_player_parent& seat, const rules::Choice& choice) {
  if (choice) commitMove(seat, *choice);
  else passTurn(seat);
}

}  // namespace

void script_findPoseAI(engine::World& world, int seat) {
  obj_startGame* game = controller(world);
  const std::optional<int> lead = rules::chooseLead(dealtTiles(world, seat), world.random.generator());
  obj_d_parent* tile = lead ? heldTile(world, seat, *lead) : nullptr;
  // No lead, no controller or a lead that isn't among the held tiles ends the call with nothing
  // set moving.
  if (!game || !tile) return;
  startLeadGlide(world, *tile);
}

void script_easyAI(obj_player_parent& seat) {
  engine::World& world = seat.world();
  play(seat, rules::chooseEasyMove(heldTiles(world, seat.seatNumber()), world.globals.gameBoard,
                                   world.random.generator()));
}

void script_hardAI(obj_player_parent& seat) {
  engine::World& world = seat.world();
  play(seat, rules::chooseHardMove(heldTiles(world, seat.seatNumber()), world.globals.gameBoard));
}

void computerMove(obj_player_parent& seat) {
  if (seat.world().globals.gameDifficulty == int(common::GameDifficulty::Hard)) script_hardAI(seat);
  else script_easyAI(seat);
}

void commitMove(obj_player_parent& seat, rules::Move move) {
  engine::World& world = seat.world();
  obj_d_parent* tile = heldTile(world, seat.seatNumber(), move.tile);
  // Copied before laying, because the key test below asks about the line as it stood without this
  // tile.
  const rules::Board before = world.globals.gameBoard;
  // A refused lay becomes a pass, so the seat's turn still moves on and dom_left stays as it was.
  if (!tile || !layOnLine(world, *tile, move)) {
    passTurn(seat);
    return;
  }
  seat.domObj = tile->id;
  seat.locX = int(move.end);
  seat.dom_left -= 1;
  if (seat.dom_left == 0 && rules::isKey(before, move.tile))
    if (obj_startGame* game = controller(world)) game->key = 1;
  seat.moveDomino = 1;
}

void passTurn(obj_player_parent& seat) {
  showPass(seat.world(), seat.seatNumber());
  seat.pass += 1;
  seat.setAlarm(seat_timer::kEndOfPass, kPassFrames);
}

}  // namespace table
