/*
 * Checks that a line counts as blocked only when both ends show the same number and its seven
 * tiles are all out.
 */
#include <gtest/gtest.h>

#include "rules/block.h"

namespace {

struct BlockCase {
  rules::Board line;
  bool blocked;
};

class BlockTest : public testing::TestWithParam<BlockCase> {};

TEST_P(BlockTest, NeedsBothEndsOnTheLastNumberOut) { EXPECT_EQ(rules::isBlocked(GetParam().line), GetParam().blocked); }

// The seven tiles with a 0: 0|1 1|6 6|0 0|0 0|2 2|3 3|0 0|4 4|5 5|0.
const rules::Board kAllZeros{0, 1, 1, 6, 6, 0, 0, 0, 0, 2, 2, 3, 3, 0, 0, 4, 4, 5, 5, 0};

// {6, 6} has equal ends but only one tile with a 6. Dropping the last two entries of kAllZeros
// leaves ends 0 and 5.
INSTANTIATE_TEST_SUITE_P(Cases, BlockTest,
                         testing::Values(BlockCase{{}, false}, BlockCase{{6, 6}, false},
                                         BlockCase{{0, 1, 1, 6, 6, 0}, false},  // both ends 0, two 0 tiles out
                                         BlockCase{kAllZeros, true},
                                         BlockCase{rules::Board(kAllZeros.begin(), kAllZeros.end() - 2), false}));

}  // namespace
