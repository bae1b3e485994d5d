#pragma once
// How a computer seat opens a game it leads (after winning the last one): the double that most of its
// other tiles can follow, the higher number on a tie; with no followable double its highest double;
// with no double at all the tile at position 1, 2, 3 or 4 of its list (counting from 0), at random.

#include <optional>
#include <random>

#include "rules/hand.h"

namespace rules {

// `hand` is the seat's seven tiles in list order; none when it is empty.
std::optional<int> chooseLead(const Hand& hand, std::mt19937_64& random);

}  // namespace rules
