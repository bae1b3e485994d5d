/*
 * Tests the easy computer player, which shuffles its hand and returns a fitting move, or nothing
 * when it has to pass. Single-tile hands take the shuffle out of play and show which end is tried
 * for a tile; a larger hand shows that the choice varies.
 */
#include <gtest/gtest.h>

#include <set>

#include "rules/easy_ai.h"
#include "tile_names.h"

namespace {

using rules::End;
using rules::Move;
using rules_test::T;

// The open numbers are 4 at the top and 2 at the bottom.
const rules::Board kTop4Bottom2{4, 6, 6, 2};

struct EasyCase {
  int tile;
  rules::Choice move;
};

class EasyTest : public testing::TestWithParam<EasyCase> {};

TEST_P(EasyTest, TriesDoublesThenTopHalfThenBottomHalf) {
  std::mt19937_64 random(1);
  EXPECT_EQ(rules::chooseEasyMove({GetParam().tile}, kTop4Bottom2, random), GetParam().move);
}

// T(2, 4) fits both ends. Its top half, 2, is tried first and meets the bottom end, so the 4 is
// never used.
INSTANTIATE_TEST_SUITE_P(Cases, EasyTest,
                         testing::Values(EasyCase{T(4, 4), Move{T(4, 4), End::Top}},
                                         EasyCase{T(2, 2), Move{T(2, 2), End::Bottom}},
                                         EasyCase{T(4, 5), Move{T(4, 5), End::Top}},
                                         EasyCase{T(2, 4), Move{T(2, 4), End::Bottom}},  // its top half meets B
                                         EasyCase{T(2, 5), Move{T(2, 5), End::Bottom}},
                                         EasyCase{T(1, 4), Move{T(1, 4), End::Top}},
                                         EasyCase{T(1, 2), Move{T(1, 2), End::Bottom}},
                                         EasyCase{T(0, 3), std::nullopt}));

TEST(EasyAi, ShufflesSoAnyFittingTileMayGo) {
  const rules::Hand hand{T(0, 3), T(4, 5), T(1, 2), T(3, 3), T(0, 4)};
  std::set<int> chosen;
  std::mt19937_64 random(9);
  for (int round = 0; round < 200; ++round) {
    const rules::Choice move = rules::chooseEasyMove(hand, kTop4Bottom2, random);
    ASSERT_TRUE(move);
    EXPECT_TRUE(rules::canPlay(kTop4Bottom2, move->tile, move->end));
    chosen.insert(move->tile);
  }
  // T(0, 3) and T(3, 3) fit neither end. Without the shuffle the same tile would be chosen in
  // every round and the set would hold one entry.
  EXPECT_EQ(chosen, (std::set<int>{T(4, 5), T(1, 2), T(0, 4)}));
}

TEST(EasyAi, PassesWhenNothingFits) {
  std::mt19937_64 random(2);
  EXPECT_EQ(rules::chooseEasyMove({T(0, 3), T(1, 1), T(5, 6)}, kTop4Bottom2, random), std::nullopt);
  EXPECT_EQ(rules::chooseEasyMove({}, kTop4Bottom2, random), std::nullopt);
}

}  // namespace
