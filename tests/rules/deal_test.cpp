/*
 * Tests how the 28 tiles are shuffled and cut into four hands of seven, and the rule that a deal
 * with five or more doubles in one hand does not stand. Random deals show that the rule holds in
 * practice, and hand-built lists test its boundary for each seat. The generators start from fixed
 * seeds.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

#include "rules/deal.h"

namespace {

using rules::kTileCount;

TEST(Deal, GivesEverySeatSevenOfTheTwentyEightTiles) {
  std::mt19937_64 random(7);
  for (int round = 0; round < 200; ++round) {
    std::array<int, kTileCount> shuffled{};
    const rules::Deal deal = rules::dealTiles(random, shuffled);
    std::vector<int> all;
    for (const rules::Hand& hand : deal) {
      ASSERT_EQ(hand.size(), 7u);
      all.insert(all.end(), hand.begin(), hand.end());
    }
    // The returned list has to be the one the hands were really cut from, not an earlier shuffle
    // that was rejected.
    EXPECT_EQ(std::vector<int>(shuffled.begin(), shuffled.end()), all) << "seat 1 takes entries 0 to 6, and so on";
    std::sort(all.begin(), all.end());
    std::vector<int> expected(kTileCount);
    std::iota(expected.begin(), expected.end(), 0);
    EXPECT_EQ(all, expected);
  }
}

TEST(Deal, NeverLeavesFiveDoublesInAHand) {
  std::mt19937_64 random(11);
  bool sawFour = false;
  for (int round = 0; round < 20000; ++round)
    for (const rules::Hand& hand : rules::dealTiles(random)) {
      ASSERT_LE(rules::doubleCount(hand), 4);
      sawFour = sawFour || rules::doubleCount(hand) == 4;
    }
  // Without this check, a rule that wrongly refused four doubles as well would still pass the loop
  // above.
  EXPECT_TRUE(sawFour) << "four doubles in one hand are allowed";
}

// Seat `seat` gets `doubles` of the seven doubles, the rest fill up in order.
std::array<int, kTileCount> listGiving(int seat, int doubles) {
  std::vector<int> dbl, rest;
  for (int tile = 0; tile < kTileCount; ++tile) (rules::isDouble(tile) ? dbl : rest).push_back(tile);
  std::vector<int> seatTiles(dbl.begin(), dbl.begin() + doubles);
  seatTiles.insert(seatTiles.end(), rest.begin(), rest.begin() + (7 - doubles));
  std::vector<int> others(dbl.begin() + doubles, dbl.end());
  others.insert(others.end(), rest.begin() + (7 - doubles), rest.end());
  // The other seats' 21 tiles are already in place, so inserting seven at seatIndex * 7 puts them
  // exactly on that seat's cut. Seat 2 gets entries 7 to 13, and for seat 4 the position is the
  // end of the list.
  others.insert(others.begin() + rules::seatIndex(seat) * 7, seatTiles.begin(), seatTiles.end());
  std::array<int, kTileCount> list{};
  std::copy(others.begin(), others.end(), list.begin());
  return list;
}

TEST(Deal, StandsWithFourDoublesInAHandButNotFive) {
  for (int seat = 1; seat <= 4; ++seat) {
    // With four doubles here only three are left for the others, so the verdict depends on this
    // seat alone.
    EXPECT_TRUE(rules::dealStands(rules::cutDeal(listGiving(seat, 4)))) << seat;
    EXPECT_FALSE(rules::dealStands(rules::cutDeal(listGiving(seat, 5)))) << seat;
    EXPECT_FALSE(rules::dealStands(rules::cutDeal(listGiving(seat, 7)))) << seat;
  }
}

TEST(Deal, FindsTheHolderOfTheDoubleSix) {
  std::array<int, kTileCount> list{};
  std::iota(list.begin(), list.end(), 0);  // 27 is the last entry: seat 4
  EXPECT_EQ(rules::seatHoldingDoubleSix(rules::cutDeal(list)), 4);
  std::swap(list[3], list[27]);
  EXPECT_EQ(rules::seatHoldingDoubleSix(rules::cutDeal(list)), 1);
  std::swap(list[3], list[10]);
  EXPECT_EQ(rules::seatHoldingDoubleSix(rules::cutDeal(list)), 2);
  std::swap(list[10], list[20]);
  EXPECT_EQ(rules::seatHoldingDoubleSix(rules::cutDeal(list)), 3);
  // With no tiles dealt nobody holds it, and the answer is 0, which is not a seat number.
  EXPECT_EQ(rules::seatHolding(rules::Deal{}, rules::kDoubleSix), 0);
}

}  // namespace
