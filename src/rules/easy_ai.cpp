/*
 * Picks a move by shuffling its own copy of the hand and returning the first fit, so among
 * playable tiles chance alone decides.
 */
#include "rules/easy_ai.h"

#include <algorithm>

namespace rules {
namespace {

Choice firstFit(int tile, int top, int bottom) {
  const Halves h = halvesOf(tile);
  if (isDouble(tile) && h.top == top) return Move{tile, End::Top};
  if (isDouble(tile) && h.top == bottom) return Move{tile, End::Bottom};
  if (h.top == top) return Move{tile, End::Top};
  if (h.top == bottom) return Move{tile, End::Bottom};
  // Reached only when the top half fits neither end. With 5 open on top and 3 at the bottom, a
  // tile whose halves are 3 then 5 has already gone to the bottom end.
  if (h.bottom == top) return Move{tile, End::Top};
  if (h.bottom == bottom) return Move{tile, End::Bottom};
  return std::nullopt;
}

}  // namespace

Choice chooseEasyMove(Hand hand, const Board& line, std::mt19937_64& random) {
  std::shuffle(hand.begin(), hand.end(), random);
  if (line.empty()) return hand.empty() ? Choice{} : Move{hand.front(), End::Top};
  for (const int tile : hand)
    if (const Choice fit = firstFit(tile, topNumber(line), bottomNumber(line))) return fit;
  return std::nullopt;
}

}  // namespace rules
