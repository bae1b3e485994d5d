/*
 * Advances a game from one state to the next without changing the state passed in. A move or a
 * pass is checked first for the turn, then against the hand and the line, and only after both is a
 * copy altered. Whether the game is over is not stored but worked out from the hands and the line
 * whenever it is asked.
 */
#include "rules/game.h"

#include "rules/block.h"
#include "rules/key.h"

namespace rules {
namespace {

PlayError checkTurn(const GameState& game, int seat) {
  if (isOver(game)) return PlayError::GameOver;
  if (seat != game.turn) return PlayError::NotYourTurn;
  return PlayError::None;
}

}  // namespace

GameState openWithDoubleSix(const Deal& deal) {
  const int holder = seatHoldingDoubleSix(deal);
  GameState game = openWithLead(deal, holder);
  // With no holder the game comes back with an empty line and turn 0, which is no seat's turn.
  return holder == 0 ? game : applyMove(game, holder, {kDoubleSix, End::Top}).state;
}

GameState openWithLead(const Deal& deal, int leader) {
  GameState game;
  game.hands = deal;
  game.turn = leader;
  return game;
}

// The lowest empty seat wins the search, so a state whose hands were never filled reports seat 1
// and counts as over.
int seatOut(const GameState& game) {
  for (int seat = 1; seat <= kSeatCount; ++seat)
    if (handOf(game, seat).empty()) return seat;
  return 0;
}

bool isOver(const GameState& game) { return seatOut(game) != 0 || isBlocked(game.line); }

MoveResult applyMove(const GameState& game, int seat, Move move) {
  if (const PlayError error = checkTurn(game, seat); error != PlayError::None) return {error, game};
  if (const PlayError error = checkPlay(handOf(game, seat), game.line, move); error != PlayError::None)
    return {error, game};
  MoveResult result{PlayError::None, game};
  GameState& next = result.state;
  Hand& hand = next.hands[seatIndex(seat)];
  hand = without(hand, move.tile);
  next.line = play(game.line, move.tile, move.end);
  // The key is judged on the line before this tile, since laying it changes an open number. The
  // hand must already be without the tile, or it would never be empty here.
  next.key = hand.empty() && isKey(game.line, move.tile);
  // Both the hand and the line of `next` must be updated by now, because isOver reads them.
  if (!isOver(next)) next.turn = nextSeat(seat);
  return result;
}

MoveResult applyPass(const GameState& game, int seat) {
  if (const PlayError error = checkTurn(game, seat); error != PlayError::None) return {error, game};
  if (const PlayError error = checkPass(handOf(game, seat), game.line); error != PlayError::None)
    return {error, game};
  MoveResult result{PlayError::None, game};
  result.state.passes[seatIndex(seat)] += 1;
  // A pass changes neither hands nor line, so it cannot end the game and the turn moves on without
  // a test.
  result.state.turn = nextSeat(seat);
  return result;
}

MoveResult applyChoice(const GameState& game, int seat, const Choice& choice) {
  return choice ? applyMove(game, seat, *choice) : applyPass(game, seat);
}

}  // namespace rules
