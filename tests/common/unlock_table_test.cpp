/*
 * Checks the unlock rules of common/unlock_table.h rank by rank against one table of expected
 * results. The table gives the last open item of each kind for ranks 1 to 14, and the tests ask
 * about items on both sides of that limit. The word announced at a rank and the highest location
 * for random draws are checked against lists of their own, which have to agree with the table.
 */
#include "common/unlock_table.h"

#include <gtest/gtest.h>

namespace {

using common::TableLocation;
using common::TileSet;

// What each highest rank opens: the last open tile set, location, glasses and hat.
struct Opens {
  int maxRank, tileSets, locations, glasses, hats;
};
// Items open in order, so one number per kind is enough: at rank 4 the row {4, 3, 2, 4, 6} means
// tile sets 1 to 3, locations 1 and 2, glasses 0 to 4 and hats 0 to 6.
const std::vector<Opens> kByRank = {
    {1, 2, 2, 0, 0},    {2, 2, 2, 0, 0},    {3, 3, 2, 0, 0},    {4, 3, 2, 4, 6},    {5, 4, 2, 4, 6},
    {6, 4, 3, 4, 6},    {7, 5, 3, 4, 6},    {8, 5, 3, 9, 12},   {9, 6, 3, 9, 12},   {10, 6, 3, 9, 12},
    {11, 6, 3, 15, 18}, {12, 6, 4, 15, 18}, {13, 6, 4, 15, 18}, {14, 6, 4, 15, 18},
};

TEST(Unlocks, ByHighestRank) {
  for (const Opens& o : kByRank) {
    for (int set = 1; set <= 6; ++set)
      EXPECT_EQ(common::tileSetOpen(static_cast<TileSet>(set), o.maxRank), set <= o.tileSets)
          << o.maxRank << " set " << set;
    for (int location = 1; location <= 4; ++location)
      EXPECT_EQ(common::locationOpen(static_cast<TableLocation>(location), o.maxRank), location <= o.locations)
          << o.maxRank << " location " << location;
    // Location5 stays shut at every rank in the table, so it is kept out of the loop above.
    EXPECT_FALSE(common::locationOpen(TableLocation::Location5, o.maxRank));
    // Glasses and hats count from 0, which is open from rank 1. The loops run one past the highest
    // entries, 15 and 18, so something is still refused at the top rank.
    for (int glasses = 0; glasses <= 16; ++glasses)
      EXPECT_EQ(common::glassesOpen(glasses, o.maxRank), glasses <= o.glasses) << o.maxRank << " glasses " << glasses;
    for (int hat = 0; hat <= 19; ++hat)
      EXPECT_EQ(common::hatOpen(hat, o.maxRank), hat <= o.hats) << o.maxRank << " hat " << hat;
    EXPECT_EQ(common::extrasOpen(o.maxRank), o.glasses > 0) << o.maxRank;
  }
  EXPECT_FALSE(common::glassesOpen(-1, 14));
  EXPECT_FALSE(common::hatOpen(-1, 14));
}

TEST(Unlocks, WordForWhatEachRankOpens) {
  const std::vector<std::string_view> words = {"",
                                               "",
                                               "New Dominoes",
                                               "Avatar Extras",
                                               "New Dominoes",
                                               "New Location",
                                               "New Dominoes",
                                               "Avatar Extras",
                                               "New Dominoes",
                                               "",
                                               "Avatar Extras",
                                               "New Location"};
  // The list starts at rank 1, hence the shift by one: rank 6 reads words[5], "New Location",
  // where the table's locations go from 2 to 3.
  for (int rank = 1; rank <= 12; ++rank) EXPECT_EQ(common::unlockWord(rank), words[rank - 1]) << rank;
  EXPECT_EQ(common::unlockWord(13), "");
}

TEST(Unlocks, RandomLocationsDrawFromTheOpenOnes) {
  // The pairs sit on both sides of each step: 5 and 6, then 11 and 12.
  const std::vector<std::pair<int, int>> cases = {{1, 2}, {5, 2}, {6, 3}, {11, 3}, {12, 4}, {14, 4}};
  for (const auto& [maxRank, highest] : cases) EXPECT_EQ(common::highestOpenLocation(maxRank), highest) << maxRank;
}

}  // namespace
