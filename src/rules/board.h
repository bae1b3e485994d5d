#pragma once
// The line of play as the table keeps it (`gameBoard`): the pip numbers of the laid tiles in chain
// order, two per tile. The first value is the number open at the top end, the last the number open at
// the bottom end; the two halves that touch across a joint are equal.
//
// Laying returns the new line and leaves the old one alone:
//   Board line = play({}, kDoubleSix, End::Top);  // 6, 6 (the lead: top half, then bottom half)
//   line = playTop(line, tileOf(4, 6));           // 4, 6, 6, 6
//   line = playBottom(line, tileOf(2, 6));        // 4, 6, 6, 6, 6, 2
// The matching half goes next to the old end and the other half becomes the new open number. A tile
// that matches neither half of the end leaves the line unchanged: ask canPlay first, or checkPlay
// (play_error.h) for the reason.

#include "rules/move.h"
#include "common/tile_list.h"
#include "rules/tiles.h"

namespace rules {

// Room for every tile of the set: two values a tile.
using Board = common::TileList<common::kLineCapacity>;
static_assert(common::kLineCapacity == 2 * kTileCount);

// The open number at an end; kNoPip on an empty line, so it matches no tile. This and the next few are
// asked many times a move, so they are kept where the compiler can fold them into the caller.
inline int openNumber(const Board& line, End end) {
  if (line.empty()) return kNoPip;
  return end == End::Top ? line.front() : line.back();
}
inline int topNumber(const Board& line) { return openNumber(line, End::Top); }
inline int bottomNumber(const Board& line) { return openNumber(line, End::Bottom); }

// The half of the tile that touches open number n: the double's number, else the top half when it is
// n, else the bottom half when it is n; kNoPip when the tile does not match.
inline int matchingHalf(int tile, int n) {
  if (!isTile(tile)) return kNoPip;
  const Halves h = halvesOf(tile);
  return h.top == n || h.bottom == n ? n : kNoPip;
}

// Whether the tile can be laid at that end; on an empty line any tile leads.
inline bool canPlay(const Board& line, int tile, End end) {
  if (!isTile(tile)) return false;
  return line.empty() || matchingHalf(tile, openNumber(line, end)) != kNoPip;
}
inline bool canPlayTop(const Board& line, int tile) { return canPlay(line, tile, End::Top); }
inline bool canPlayBottom(const Board& line, int tile) { return canPlay(line, tile, End::Bottom); }
inline bool canPlayEither(const Board& line, int tile) { return canPlayTop(line, tile) || canPlayBottom(line, tile); }

Board play(const Board& line, int tile, End end);
inline Board playTop(const Board& line, int tile) { return play(line, tile, End::Top); }
inline Board playBottom(const Board& line, int tile) { return play(line, tile, End::Bottom); }

// How many halves on the line show n; 8 means every tile carrying n has been laid.
inline int countOnLine(const Board& line, int n) { return line.count(n); }
inline constexpr int kHalvesPerNumber = 8;

// Laid tiles: half the values.
inline int tilesOnLine(const Board& line) { return static_cast<int>(line.size()) / 2; }

}  // namespace rules
