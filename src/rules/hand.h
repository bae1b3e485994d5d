#pragma once
// A seat's hand for the rules: the tile numbers it still holds, in the order of the seat's tile list
// (deal order; the table drops the tiles marked `played`). The computer opponents break ties by this
// order, so keep it.

#include <vector>

#include "rules/board.h"
#include "rules/move.h"

namespace rules {

// Seven tiles are dealt; the room for the whole set means no list of tiles is ever refused (the
// opponents also sort a hand's tiles into smaller lists of this type).
using Hand = common::TileList<kTileCount>;

bool holds(const Hand& hand, int tile);
// The hand without that tile; unchanged when it does not hold it.
Hand without(const Hand& hand, int tile);

// Pips left in hand (the seat's `block_count` at the end of a game).
int pipCount(const Hand& hand);
int doubleCount(const Hand& hand);

// Whether any tile fits either open end; on an empty line any tile does.
bool canPlayAny(const Hand& hand, const Board& line);

// Every legal move in hand order, top end before bottom end for each tile.
std::vector<Move> legalMoves(const Hand& hand, const Board& line);

}  // namespace rules
