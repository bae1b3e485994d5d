/*
 * Checks common::TileList at a capacity of four, with lists that are built from, converted to and
 * compared with std::vector<int>. The cases push it past its capacity and its byte storage, count
 * after removals, and change a list after copying it.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "common/tile_list.h"

namespace {

using List = common::TileList<4>;

TEST(TileList, RefusesValuesPastItsCapacityAndKeepsWhatItHeld) {
  List list{1, 2, 3, 4};
  EXPECT_THROW(list.push_back(5), std::length_error);
  EXPECT_THROW(list.push_front(0, 0), std::length_error);
  EXPECT_THROW(list = List(std::vector<int>{1, 2, 3, 4, 5}), std::length_error);
  EXPECT_EQ(list, (std::vector<int>{1, 2, 3, 4}));
}

TEST(TileList, RefusesAValueThatDoesNotFitAByteRatherThanStoringAnother) {
  List list{1};
  // Neither value fits eight bits, signed or unsigned; cut down to a byte, 256 would become 0 and
  // -129 would become 127.
  EXPECT_THROW(list.push_back(256), std::out_of_range);
  EXPECT_THROW(list.push_front(-129, 0), std::out_of_range);
  EXPECT_EQ(list, (std::vector<int>{1}));
}

// Counting runs over the whole array, so values left behind by erase and clear must not count.
TEST(TileList, CountsOnlyTheValuesItHolds) {
  List list{0, 5, 0, 5};
  EXPECT_EQ(list.count(0), 2);
  EXPECT_EQ(list.count(5), 2);
  list.erase(list.begin() + 3);
  EXPECT_EQ(list.count(5), 1);
  EXPECT_EQ(list.count(0), 2);
  list.clear();
  list.push_back(0);
  EXPECT_EQ(list.count(0), 1);
  EXPECT_EQ(list.count(5), 0);
  EXPECT_EQ(list.count(1000), 0);
}

TEST(TileList, CopiesAreIndependentValuesAndMatchAVectorOfTheSameValues) {
  List list{3, 4};
  const List copy = list;
  // {3, 4} becomes {1, 2, 3, 4}, the arguments keeping their order, and erasing index 2 drops the
  // 3.
  list.push_front(1, 2);
  list.erase(list.begin() + 2);
  EXPECT_EQ(list, (std::vector<int>{1, 2, 4}));
  EXPECT_EQ(copy, (std::vector<int>{3, 4}));
  const std::vector<int> back = list;
  EXPECT_EQ(back, (std::vector<int>{1, 2, 4}));
  list.clear();
  EXPECT_TRUE(list.empty());
  EXPECT_NE(list, copy);
}

}  // namespace
