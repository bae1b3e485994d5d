/*
 * Judges a play or a pass and names the first reason it is refused.
 */
#include "rules/play_error.h"

namespace rules {

// The order decides which error is reported: a number that is no tile gives NoSuchTile rather than
// NotInHand, and the match with the end is tested only for a tile the seat holds.
PlayError checkPlay(const Hand& hand, const Board& line, Move move) {
  if (!isTile(move.tile)) return PlayError::NoSuchTile;
  if (!holds(hand, move.tile)) return PlayError::NotInHand;
  if (!canPlay(line, move.tile, move.end)) return PlayError::DoesNotMatch;
  return PlayError::None;
}

// An empty hand has nothing to play, so its pass is accepted here.
PlayError checkPass(const Hand& hand, const Board& line) {
  return canPlayAny(hand, line) ? PlayError::MustPlay : PlayError::None;
}

const char* describe(PlayError error) {
  switch (error) {
    case PlayError::None: return "no error";
    case PlayError::GameOver: return "the game is over";
    case PlayError::NotYourTurn: return "not this seat's turn";
    case PlayError::NoSuchTile: return "no such tile";
    case PlayError::NotInHand: return "the seat does not hold that tile";
    case PlayError::DoesNotMatch: return "the tile does not match that end";
    case PlayError::MustPlay: return "a tile in hand can be played";
  }
  return "unknown error";
}

}  // namespace rules
