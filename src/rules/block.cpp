/*
 * Detects a block from the line alone, without looking at hands.
 */
#include "rules/block.h"

namespace rules {

bool isBlocked(const Board& line) {
  // Both ends of an empty line read kNoPip and would compare equal.
  if (line.empty()) return false;
  const int top = topNumber(line);
  return top == bottomNumber(line) && countOnLine(line, top) == kHalvesPerNumber;
}

}  // namespace rules
