/*
 * Answers questions about a hand by scanning its tiles in list order, and returns changed hands as
 * copies.
 */
#include "rules/hand.h"

#include <algorithm>

namespace rules {

bool holds(const Hand& hand, int tile) { return std::find(hand.begin(), hand.end(), tile) != hand.end(); }

Hand without(const Hand& hand, int tile) {
  Hand rest = hand;
  const auto at = std::find(rest.begin(), rest.end(), tile);
  // Erasing closes the gap without reordering the rest, which keeps the order that ties depend on.
  if (at != rest.end()) rest.erase(at);
  return rest;
}

int pipCount(const Hand& hand) {
  int pips = 0;
  for (const int tile : hand) pips += pipsOf(tile);
  return pips;
}

int doubleCount(const Hand& hand) {
  return static_cast<int>(std::count_if(hand.begin(), hand.end(), [](int tile) { return isDouble(tile); }));
}

// False for an empty hand, whatever the line.
bool canPlayAny(const Hand& hand, const Board& line) {
  return std::any_of(hand.begin(), hand.end(), [&](int tile) { return canPlayEither(line, tile); });
}

std::vector<Move> legalMoves(const Hand& hand, const Board& line) {
  std::vector<Move> moves;
  // A tile that fits both ends gives two moves: with 3 and 5 open, 3|5 is listed for the top and
  // then for the bottom.
  for (const int tile : hand)
    for (const End end : {End::Top, End::Bottom})
      if (canPlay(line, tile, end)) moves.push_back({tile, end});
  return moves;
}

}  // namespace rules
