/*
 * Checks when a match is over and when the love is broken, for each style from a table of
 * standings per seat. The first table covers the goals in games or points, the second whether each
 * side has won a game.
 */
#include <gtest/gtest.h>

#include "rules/match_goal.h"

namespace {

using common::GameStyle;
using rules::PerSeat;
using rules::Standing;

// A standing is written as games won, then points.
struct GoalCase {
  GameStyle style;
  PerSeat<Standing> standings;
  bool reached;
};

class GoalTest : public testing::TestWithParam<GoalCase> {};

TEST_P(GoalTest, EndsTheMatchWhenOneSeatGetsThere) {
  EXPECT_EQ(rules::matchGoalReached(GetParam().style, GetParam().standings), GetParam().reached);
}

// Six games end Tavrin and StraightSix, and one ends QuickGame. The points styles look at points
// alone: nine games with 499 points do not end FiveHundred, and 260 is enough for TwoFifty.
// Likewise 900 points do not end Tavrin at five games.
INSTANTIATE_TEST_SUITE_P(Cases, GoalTest,
                         testing::Values(GoalCase{GameStyle::Tavrin, {Standing{5, 900}, {5, 0}, {0, 0}, {1, 0}}, false},
                                         GoalCase{GameStyle::Tavrin, {Standing{1, 0}, {6, 0}, {0, 0}, {1, 0}}, true},
                                         GoalCase{GameStyle::StraightSix, {Standing{7, 0}, {0, 0}, {0, 0}, {0, 0}}, true},
                                         GoalCase{GameStyle::QuickGame, {Standing{0, 0}, {0, 0}, {0, 0}, {0, 0}}, false},
                                         GoalCase{GameStyle::QuickGame, {Standing{0, 0}, {0, 0}, {0, 0}, {1, 0}}, true},
                                         GoalCase{GameStyle::FiveHundred, {Standing{9, 499}, {0, 0}, {0, 0}, {0, 0}}, false},
                                         GoalCase{GameStyle::FiveHundred, {Standing{0, 0}, {0, 0}, {0, 500}, {0, 0}}, true},
                                         GoalCase{GameStyle::TwoFifty, {Standing{0, 0}, {0, 260}, {0, 0}, {0, 0}}, true},
                                         GoalCase{GameStyle::TwoFifty, {Standing{6, 249}, {0, 0}, {0, 0}, {0, 0}}, false},
                                         GoalCase{GameStyle::None, {Standing{9, 999}, {0, 0}, {0, 0}, {0, 0}}, false}));

// With partners set, seats 1 and 3 form one side and 2 and 4 the other.
struct LoveCase {
  GameStyle style;
  bool partners;
  PerSeat<int> wins;
  bool broken;
};

class LoveTest : public testing::TestWithParam<LoveCase> {};

TEST_P(LoveTest, BreaksOnceEverySideHasAGame) {
  PerSeat<Standing> standings;
  // The love depends on games won, so no points are set.
  for (int i = 0; i < 4; ++i) standings[i].wins = GetParam().wins[i];
  EXPECT_EQ(rules::loveIsBroken(GetParam().style, GetParam().partners, standings), GetParam().broken);
}

// In cut throat one seat without a game keeps the love alive. For partners, 2 0 2 0 does so
// because seats 2 and 4 have nothing. StraightSix reports false even when all four seats have a
// game.
INSTANTIATE_TEST_SUITE_P(Cases, LoveTest,
                         testing::Values(LoveCase{GameStyle::Tavrin, false, {1, 1, 1, 0}, false},
                                         LoveCase{GameStyle::Tavrin, false, {1, 2, 1, 1}, true},
                                         LoveCase{GameStyle::Tavrin, true, {1, 1, 1, 1}, true},
                                         LoveCase{GameStyle::Tavrin, true, {2, 0, 2, 0}, false},
                                         LoveCase{GameStyle::StraightSix, false, {1, 1, 1, 1}, false}));

}  // namespace
