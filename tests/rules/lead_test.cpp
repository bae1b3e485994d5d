/*
 * Checks which tile chooseLead opens with: the double with the most other tiles of its number in
 * hand, the higher one on a tie. Hands without a double draw at random, so the generators have
 * fixed seeds.
 */
#include <gtest/gtest.h>

#include <set>

#include "rules/lead.h"
#include "tile_names.h"

namespace {

using rules_test::T;

struct LeadCase {
  const char* name;
  rules::Hand hand;
  int lead;
};

class LeadTest : public testing::TestWithParam<LeadCase> {};

TEST_P(LeadTest, OpensWithTheDoubleMostTilesFollow) {
  std::mt19937_64 random(1);
  EXPECT_EQ(rules::chooseLead(GetParam().hand, random), GetParam().lead) << GetParam().name;
}

// In the first case 2|2 is followed by 2|3 and 2|6, while 5|5 has just 1|5, so the lower double
// wins.
INSTANTIATE_TEST_SUITE_P(
    Cases, LeadTest,
    testing::Values(
        LeadCase{"two followers beat one", {T(2, 2), T(5, 5), T(2, 3), T(2, 6), T(1, 5), T(0, 1), T(3, 4)}, T(2, 2)},
        LeadCase{"a tie goes to the higher double", {T(2, 2), T(5, 5), T(2, 3), T(1, 5), T(0, 1), T(3, 4), T(0, 6)}, T(5, 5)},
        LeadCase{"a tie keeps the earlier higher double", {T(5, 5), T(2, 2), T(2, 3), T(1, 5), T(0, 1), T(3, 4), T(0, 6)}, T(5, 5)},
        LeadCase{"a lone double without followers", {T(0, 0), T(1, 2), T(1, 3), T(2, 4), T(3, 5), T(4, 6), T(5, 6)}, T(0, 0)},
        LeadCase{"no followers: the highest double", {T(1, 1), T(4, 4), T(0, 2), T(0, 3), T(2, 3), T(5, 6), T(0, 5)}, T(4, 4)},
        LeadCase{"a follower beats a higher double", {T(6, 6), T(1, 1), T(1, 2), T(0, 3), T(2, 3), T(0, 4), T(0, 5)}, T(1, 1)}));

// With 400 draws, each of the four tiles is all but certain to turn up, so the set shows both ends
// of the range.
TEST(Lead, WithoutDoublesTakesTheSecondToFifthTileAtRandom) {
  const rules::Hand hand{T(0, 1), T(0, 2), T(0, 3), T(0, 4), T(0, 5), T(0, 6), T(1, 2)};
  std::mt19937_64 random(5);
  std::set<int> seen;
  for (int round = 0; round < 400; ++round) seen.insert(*rules::chooseLead(hand, random));
  EXPECT_EQ(seen, (std::set<int>{T(0, 2), T(0, 3), T(0, 4), T(0, 5)}));
}

TEST(Lead, AShortOrEmptyHandStaysInsideItself) {
  std::mt19937_64 random(3);
  EXPECT_EQ(rules::chooseLead({}, random), std::nullopt);
  EXPECT_EQ(rules::chooseLead({T(0, 1)}, random), T(0, 1));
  // With two tiles the range shrinks to the second one.
  EXPECT_EQ(rules::chooseLead({T(0, 1), T(2, 3)}, random), T(2, 3));
}

}  // namespace
