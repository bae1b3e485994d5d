/*
 * Chooses an opening tile in two stages: bestDouble looks for a double worth leading, and only a
 * hand without doubles falls through to a random pick.
 */
#include "rules/lead.h"

#include <algorithm>

namespace rules {
namespace {

int followersOf(const Hand& hand, int number) {
  return static_cast<int>(std::count_if(hand.begin(), hand.end(), [number](int tile) {
    // Doubles are left out so that a double does not count itself as its own follower.
    return !isDouble(tile) && showsNumber(tile, number);
  }));
}

std::optional<int> bestDouble(const Hand& hand) {
  std::optional<int> best, highest;
  int bestCount = 0;
  for (const int tile : hand) {
    if (!isDouble(tile)) continue;
    const int number = halvesOf(tile).top;
    const int count = followersOf(hand, number);
    // A double with two followers beats a higher one with a single follower. The `count > 0` test
    // also guards `*best`: a tie above zero means `best` is already set.
    if (count > bestCount || (count == bestCount && count > 0 && number > halvesOf(*best).top)) {
      best = tile;
      bestCount = count;
    }
    if (!highest || number > halvesOf(*highest).top) highest = tile;
  }
  return best ? best : highest;
}

}  // namespace

std::optional<int> chooseLead(const Hand& hand, std::mt19937_64& random) {
  if (hand.empty()) return std::nullopt;
  const Hand seven(hand.begin(), hand.begin() + std::min<std::size_t>(hand.size(), kHandSize));
  if (const auto dbl = bestDouble(seven)) return dbl;
  // Never the first tile, and never past the fifth; a short hand keeps the range inside itself.
  const int last = std::min(4, static_cast<int>(seven.size()) - 1);
  // Seven tiles give positions 1 to 4, three give 1 to 2, and a single tile gives 0 alone.
  const int first = std::min(1, last);
  return seven[std::uniform_int_distribution<int>(first, last)(random)];
}

}  // namespace rules
