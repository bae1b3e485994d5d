#pragma once
// The easy computer opponent: shuffles its hand and lays the first tile it meets that fits, trying for
// each tile in turn a double on the top end, a double on the bottom end, its top half against the top
// end, its top half against the bottom end, its bottom half against the top end, its bottom half against
// the bottom end. With nothing that fits it passes.

#include <random>

#include "rules/hand.h"

namespace rules {

// `hand` is the seat's unplayed tiles. On an empty line (a lead) the first tile of the shuffled hand is
// laid at the top end; computer leads normally come from chooseLead.
Choice chooseEasyMove(Hand hand, const Board& line, std::mt19937_64& random);

}  // namespace rules
