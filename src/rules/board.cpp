/*
 * Lays a tile by extending a copy of the line at one end.
 */
#include "rules/board.h"

namespace rules {

Board play(const Board& line, int tile, End end) {
  if (!canPlay(line, tile, end)) return line;
  // There is no open number to match yet, so the end makes no difference.
  if (line.empty()) return {halvesOf(tile).top, halvesOf(tile).bottom};
  const int touching = openNumber(line, end);
  const int outer = otherHalf(tile, touching);
  Board next = line;
  if (end == End::Top) next.push_front(outer, touching);
  else next.push_back(touching), next.push_back(outer);
  return next;
}

}  // namespace rules
