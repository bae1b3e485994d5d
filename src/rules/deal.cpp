/*
 * Shuffles the tile numbers from 0 up and slices them into one hand per seat, repeating both steps
 * until dealStands accepts the hands.
 */
#include "rules/deal.h"

#include <algorithm>
#include <numeric>

namespace rules {

Deal cutDeal(const std::array<int, kTileCount>& shuffled) {
  Deal deal;
  for (int seat = 1; seat <= kSeatCount; ++seat) {
    // Seat 1 takes positions 0 to 6 and seat 2 takes 7 to 13, so the hands never share a tile.
    const auto first = shuffled.begin() + seatIndex(seat) * kHandSize;
    deal[seatIndex(seat)].assign(first, first + kHandSize);
  }
  return deal;
}

bool dealStands(const Deal& deal) {
  return std::all_of(deal.begin(), deal.end(), [](const Hand& hand) { return doubleCount(hand) <= kMaxDoublesInHand; });
}

Deal dealTiles(std::mt19937_64& random, std::array<int, kTileCount>& shuffled) {
  std::iota(shuffled.begin(), shuffled.end(), 0);
  Deal deal;
  do {
    // Each retry shuffles on from the last order, and the list is cut straight afterwards, so
    // `shuffled` matches the deal returned.
    std::shuffle(shuffled.begin(), shuffled.end(), random);
    deal = cutDeal(shuffled);
  } while (!dealStands(deal));
  return deal;
}

Deal dealTiles(std::mt19937_64& random) {
  std::array<int, kTileCount> shuffled{};
  return dealTiles(random, shuffled);
}

int seatHolding(const Deal& hands, int tile) {
  for (int seat = 1; seat <= kSeatCount; ++seat)
    if (holds(hands[seatIndex(seat)], tile)) return seat;
  return 0;
}

}  // namespace rules
