#pragma once
// The hard computer opponent. It reads how often each open number is on the line, sorts its tiles into
// groups and plays by the first of these rules that gives a tile:
//   1. block to win: with fewer than 7 free pips, the tile T|B laid where it shuts the game;
//   2. a double on an end whose number is on the line three times or more;
//   3./4. a dead end: a tile that leaves an open number nobody else holds (top end, then bottom end);
//   5. the first plain tile that fits (top half on top, bottom half on top, top half on bottom, ...);
//   6. the first double that fits;
//   7. the tile T|B laid where it does not shut the game (a T|B that can shut neither end is a plain tile);
//   8./9. the tile that carries the last half of an open number (top end, then bottom end);
//   10. pass.
// T and B are the top and bottom open numbers. Ties between tiles of one group go to the earlier tile
// in the hand's list order, so pass the hand in deal order.

#include <optional>

#include "rules/hand.h"

namespace rules {

// The groups and counts the rules read, exposed for tests and for anyone explaining a move.
struct HardView {
  int top = kNoPip, bottom = kNoPip;
  int topCount = 0, bottomCount = 0;  // halves on the line showing T, B
  Hand doubles;                       // in list order
  Hand plain;                         // non-doubles that are neither held nor the blocking tile
  std::optional<int> heldTop, heldBottom;  // the last tile able to answer an end
  std::optional<int> blocking;             // the non-double T|B, when laying it can shut the game
  End blocksThrough = End::Top;            // with `blocking`: the end at which laying it shuts the game
  int freePips = 0;                        // pips of the doubles and the plain tiles
  std::optional<Move> deadEnd;             // the first plain tile that leaves an unanswerable number
};

HardView viewForHardMove(const Hand& hand, const Board& line);

// `hand` is the seat's unplayed tiles in list order. On an empty line (a lead) the first tile is laid at
// the top end; computer leads normally come from chooseLead.
Choice chooseHardMove(const Hand& hand, const Board& line);

}  // namespace rules
