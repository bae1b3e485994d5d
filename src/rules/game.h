#pragma once
// One game as a value: the hands still held, the line, the seat on turn and the key. Moves return the
// next state, or a named error and the state unchanged. A game opens with the double six laid by its
// holder (the first of a match, after a tied block or a broken love) or with a seat to lead any tile.
//
//   GameState game = openWithDoubleSix(dealTiles(random));
//   while (!isOver(game)) game = applyChoice(game, game.turn, chooseHardMove(handOf(game, game.turn), game.line)).state;
//
// When a play ends the game the turn stays with the seat that made it.

#include "rules/deal.h"
#include "rules/play_error.h"

namespace rules {

struct GameState {
  PerSeat<Hand> hands;
  Board line;
  int turn = 0;
  bool key = false;  // the last tile laid emptied a hand and was a key
  PerSeat<int> passes{};
};

GameState openWithDoubleSix(const Deal& deal);
GameState openWithLead(const Deal& deal, int leader);

inline const Hand& handOf(const GameState& game, int seat) { return game.hands[seatIndex(seat)]; }

// The seat (1 to 4) that has laid its last tile, 0 while none has.
int seatOut(const GameState& game);
bool isOver(const GameState& game);

struct MoveResult {
  PlayError error = PlayError::None;
  GameState state;
};

MoveResult applyMove(const GameState& game, int seat, Move move);
MoveResult applyPass(const GameState& game, int seat);
MoveResult applyChoice(const GameState& game, int seat, const Choice& choice);

}  // namespace rules
