/*
 * Compares the tile's halves with the open numbers both ways round, so the order of its halves
 * does not matter.
 */
#include "rules/key.h"

namespace rules {

bool isKey(const Board& before, int tile) {
  if (before.empty() || !isTile(tile)) return false;
  const Halves h = halvesOf(tile);
  const int top = topNumber(before), bottom = bottomNumber(before);
  return (h.top == top && h.bottom == bottom) || (h.top == bottom && h.bottom == top);
}

}  // namespace rules
