#include "rules/hard_ai.h"

namespace rules {
namespace {

inline constexpr int kHeldCount = kHalvesPerNumber - 1;  // one half of the number is still out
inline constexpr int kBusyCount = 2;                     // a double goes on an end seen more than this
inline constexpr int kFewPips = 7;

// Halves showing n on the line and in the seat's own hand: 8 means no other seat can answer n.
int countSeenBySeat(const Hand& hand, const Board& line, int n) {
  int count = countOnLine(line, n);
  for (const int tile : hand) count += halvesShowing(tile, n);
  return count;
}

std::optional<Move> findDeadEnd(const HardView& view, const Hand& hand, const Board& line) {
  for (const int tile : view.plain) {
    if (showsNumber(tile, view.top) &&
        countSeenBySeat(hand, line, otherHalf(tile, view.top)) == kHalvesPerNumber)
      return Move{tile, End::Top};
    if (showsNumber(tile, view.bottom) &&
        countSeenBySeat(hand, line, otherHalf(tile, view.bottom)) == kHalvesPerNumber)
      return Move{tile, End::Bottom};
  }
  return std::nullopt;
}

Choice busyDouble(const HardView& view) {
  for (const int tile : view.doubles) {
    const int n = halvesOf(tile).top;
    if (n == view.top && view.topCount > kBusyCount) return Move{tile, End::Top};
    if (n != view.top && n == view.bottom && view.bottomCount > kBusyCount) return Move{tile, End::Bottom};
  }
  return std::nullopt;
}

Choice firstPlainFit(const HardView& view) {
  for (const int tile : view.plain) {
    const Halves h = halvesOf(tile);
    if (h.top == view.top || h.bottom == view.top) return Move{tile, End::Top};
    if (h.top == view.bottom || h.bottom == view.bottom) return Move{tile, End::Bottom};
  }
  return std::nullopt;
}

Choice firstDoubleFit(const HardView& view) {
  for (const int tile : view.doubles) {
    const int n = halvesOf(tile).top;
    if (n == view.top) return Move{tile, End::Top};
    if (n == view.bottom) return Move{tile, End::Bottom};
  }
  return std::nullopt;
}

// The blocking tile fits both ends; laid at the end it does not shut, the game goes on.
Choice blockingHeldBack(const HardView& view) {
  if (!view.blocking) return std::nullopt;
  const End end = view.blocksThrough == End::Top ? End::Bottom : End::Top;
  return Move{*view.blocking, end};
}

}  // namespace

HardView viewForHardMove(const Hand& hand, const Board& line) {
  HardView view;
  view.top = topNumber(line);
  view.bottom = bottomNumber(line);
  view.topCount = countOnLine(line, view.top);
  view.bottomCount = countOnLine(line, view.bottom);
  for (const int tile : hand) {
    if (isDouble(tile)) {
      view.doubles.push_back(tile);
      view.freePips += pipsOf(tile);
      continue;
    }
    bool setAside = false;
    if (showsNumber(tile, view.top) && view.topCount == kHeldCount) {
      view.heldTop = tile;
      setAside = true;
    } else if (showsNumber(tile, view.bottom) && view.bottomCount == kHeldCount) {
      view.heldBottom = tile;
      setAside = true;
    }
    // A T|B that shuts neither end is an ordinary tile: setting it aside too would leave a seat that
    // holds it and nothing else passing with a playable tile.
    const bool showsBothEnds = view.top != view.bottom && showsNumber(tile, view.top) && showsNumber(tile, view.bottom);
    if (showsBothEnds && (view.bottomCount == kHeldCount || view.topCount == kHeldCount)) {
      view.blocking = tile;
      view.blocksThrough = view.bottomCount == kHeldCount ? End::Top : End::Bottom;
      setAside = true;
    }
    if (!setAside) {
      view.plain.push_back(tile);
      view.freePips += pipsOf(tile);
    }
  }
  view.deadEnd = findDeadEnd(view, hand, line);
  return view;
}

Choice chooseHardMove(const Hand& hand, const Board& line) {
  if (line.empty()) return hand.empty() ? Choice{} : Move{hand.front(), End::Top};
  const HardView view = viewForHardMove(hand, line);
  if (view.freePips < kFewPips && view.blocking) return Move{*view.blocking, view.blocksThrough};
  if (const Choice move = busyDouble(view)) return move;
  if (view.deadEnd) return view.deadEnd;
  if (const Choice move = firstPlainFit(view)) return move;
  if (const Choice move = firstDoubleFit(view)) return move;
  if (const Choice move = blockingHeldBack(view)) return move;
  if (view.heldTop) return Move{*view.heldTop, End::Top};
  if (view.heldBottom) return Move{*view.heldBottom, End::Bottom};
  return std::nullopt;
}

}  // namespace rules
