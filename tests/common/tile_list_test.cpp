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

TEST(TileList, CopiesAreIndependentValuesAndMatchAVectorOfTheSameValues) {
  List list{3, 4};
  const List copy = list;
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
