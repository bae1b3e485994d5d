#pragma once
// The single-play deal: the 28 tiles shuffled and cut into four hands of seven (seat 1 the first
// seven of the shuffled list, seat 2 the next seven, and so on, each in list order). A deal in which
// any hand holds five doubles or more is shuffled again, from the same list, until none does.

#include <array>
#include <random>

#include "rules/hand.h"
#include "rules/seats.h"

namespace rules {

using Deal = PerSeat<Hand>;

inline constexpr int kMaxDoublesInHand = 4;

// `shuffled` ends as the list the deal was cut from (the table's `randDomino`).
Deal dealTiles(std::mt19937_64& random, std::array<int, kTileCount>& shuffled);
Deal dealTiles(std::mt19937_64& random);

// The four hands cut from a list of the 28 tiles, without the double test.
Deal cutDeal(const std::array<int, kTileCount>& shuffled);

// No hand holds more than four doubles.
bool dealStands(const Deal& deal);

// The seat (1 to 4) whose hand holds the tile, 0 when none does.
int seatHolding(const Deal& hands, int tile);
inline int seatHoldingDoubleSix(const Deal& hands) { return seatHolding(hands, kDoubleSix); }

}  // namespace rules
