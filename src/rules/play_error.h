#pragma once
// Why a move or a pass is refused. checkPlay and checkPass judge a seat's move against its hand and the
// line alone; the turn and the game's end are judged by the game (game.h).

#include "rules/board.h"
#include "rules/hand.h"

namespace rules {

enum class PlayError {
  None,
  GameOver,        // the game has ended: a hand is empty or the line is blocked
  NotYourTurn,     // another seat is on turn
  NoSuchTile,      // the number is not one of the 28 tiles
  NotInHand,       // the seat does not hold the tile (never dealt it, or already laid it)
  DoesNotMatch,    // neither half of the tile equals the open number of that end
  MustPlay,        // a pass while a tile in hand fits an end
};

PlayError checkPlay(const Hand& hand, const Board& line, Move move);
PlayError checkPass(const Hand& hand, const Board& line);

// A short English reason for messages and logs.
const char* describe(PlayError error);

}  // namespace rules
