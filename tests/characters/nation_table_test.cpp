/*
 * Checks the table that gives nations 1 to 55 their names and flag pictures, and the steps that
 * move through it. Numbers outside the table give empty texts, and stepping wraps at both ends.
 */
#include "characters/nation_table.h"

#include <gtest/gtest.h>

#include "common/sprite_catalog.h"

namespace {

using namespace characters;

TEST(NationTable, EveryNationHasItsOwnFlagPicture) {
  for (int nation = 1; nation <= kNationCount; ++nation) {
    const common::SpriteInfo* flag = common::findSprite(nationFlag(nation));
    // Stops the test here, because the flag is read through this pointer next.
    ASSERT_NE(flag, nullptr) << nationName(nation);
    EXPECT_EQ(flag->frames, 1) << nationName(nation);
    // Comparing with the earlier nations alone still covers each pair once.
    for (int other = 1; other < nation; ++other) EXPECT_NE(nationFlag(other), nationFlag(nation));
  }
}

TEST(NationTable, KeepsTheGamesOwnNamesAndPictures) {
  struct Row {
    int nation;
    std::string_view name, flag;
  };
  // The spelling "Dominca" and the picture spr_england for the United Kingdom are expected exactly
  // as they stand.
  for (const Row& r : {Row{1, "Antigua and Barbuda", "spr_Antigua_and_Barbuda"}, Row{15, "Dominca", "spr_dominca"},
                       Row{28, "Jamaica", "spr_jamaica"}, Row{50, "Trinidad", "spr_trinidad"},
                       Row{52, "United Kingdom", "spr_england"}, Row{55, "Zimbabwe", "spr_zimbabwe"}}) {
    EXPECT_EQ(nationName(r.nation), r.name);
    EXPECT_EQ(nationFlag(r.nation), r.flag);
  }
}

TEST(NationTable, RunsInTheAlphabeticalOrderOfTheNames) {
  // The strict comparison also rules out two nations with the same name.
  for (int nation = 2; nation <= kNationCount; ++nation) EXPECT_LT(nationName(nation - 1), nationName(nation));
}

TEST(NationTable, AnythingOutsideTheTableHasNoNameAndNoFlag) {
  for (const int nation : {0, -1, 56, 1000}) {
    EXPECT_EQ(nationName(nation), "") << nation;
    EXPECT_EQ(nationFlag(nation), "") << nation;
  }
}

TEST(NationTable, StepsWrapRound) {
  EXPECT_EQ(nationAfter(55), 1);
  EXPECT_EQ(nationAfter(1), 2);
  EXPECT_EQ(nationBefore(1), 55);
  EXPECT_EQ(nationBefore(55), 54);
  // From 0, no nation, a step forward gives the first and a step back the last.
  EXPECT_EQ(nationAfter(0), 1);
  EXPECT_EQ(nationBefore(0), 55);
}

}  // namespace
