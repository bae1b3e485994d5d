#include "rules/board.h"

#include <algorithm>

namespace rules {

int openNumber(const Board& line, End end) {
  if (line.empty()) return kNoPip;
  return end == End::Top ? line.front() : line.back();
}

int matchingHalf(int tile, int n) {
  if (!isTile(tile)) return kNoPip;
  const Halves h = halvesOf(tile);
  return h.top == n || h.bottom == n ? n : kNoPip;
}

bool canPlay(const Board& line, int tile, End end) {
  if (!isTile(tile)) return false;
  return line.empty() || matchingHalf(tile, openNumber(line, end)) != kNoPip;
}

Board play(const Board& line, int tile, End end) {
  if (!canPlay(line, tile, end)) return line;
  if (line.empty()) return {halvesOf(tile).top, halvesOf(tile).bottom};
  const int touching = openNumber(line, end);
  const int outer = otherHalf(tile, touching);
  Board next = line;
  if (end == End::Top) next.push_front(outer, touching);
  else next.push_back(touching), next.push_back(outer);
  return next;
}

int countOnLine(const Board& line, int n) { return static_cast<int>(std::count(line.begin(), line.end(), n)); }

}  // namespace rules
