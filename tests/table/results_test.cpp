// The results screen: its title, the rows of MatchResults with the points they earned, the fireworks
// of a won match, and its buttons back to the style choice.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "shell/credits.h"
#include "support/harness.h"
#include "table/match_end.h"
#include "table/results_room.h"

namespace {

using table::ResultRow;

struct RowsCase {
  const char* name;
  // Entry 0 is the style, then wins, losses, blocks, block wins, passes and key wins. What entry 7
  // and later hold depends on the style.
  std::vector<int> results;
  std::vector<ResultRow> extra;  // after the six rows every style has
};

// A win earns 4 points, a block win and a key win 2 each: 10 wins, 2 block wins and 1 key win give
// 40, 4 and 2. nullopt marks a row that earns no points at all, which differs from a row that
// earned 0. The list must hold at least seven entries.
std::vector<ResultRow> commonRows(const std::vector<int>& r) {
  return {{"Wins: ", std::to_string(r[1]), 4 * r[1]},         {"Losses: ", std::to_string(r[2]), std::nullopt},
          {"Blocks: ", std::to_string(r[3]), std::nullopt},   {"Block Wins: ", std::to_string(r[4]), 2 * r[4]},
          {"Passed: ", std::to_string(r[5]), std::nullopt},   {"Key Wins: ", std::to_string(r[6]), 2 * r[6]}};
}

class Rows : public ::testing::TestWithParam<RowsCase> {};

TEST_P(Rows, ShowEveryFigureWithItsPoints) {
  const RowsCase& c = GetParam();
  std::vector<ResultRow> expected = commonRows(c.results);
  expected.insert(expected.end(), c.extra.begin(), c.extra.end());
  // Compares order as well as content, so the style's own rows have to follow the six common ones.
  EXPECT_EQ(table::resultRows(c.results), expected);
}

// Entry 7 is the score for styles 4 and 5, and the loves given for the set styles, where 2 of them
// earn 12 points. Entry 8 is the loves received, which earn nothing. The name of a case becomes
// part of the test's name, so it may hold letters and digits but no spaces.
INSTANTIATE_TEST_SUITE_P(
    EveryStyle, Rows,
    ::testing::Values(
        RowsCase{"QuickGame", {3, 1, 0, 0, 0, 2, 1, 0, 0}, {}},
        RowsCase{"FiveHundredWon", {4, 10, 3, 1, 2, 4, 1, 512}, {{"500 Win: ", "1", 10}, {"Score: ", "512", std::nullopt, 50}}},
        RowsCase{"TwoFiftyLost", {5, 2, 7, 0, 0, 9, 0, 180}, {{"250 Loss: ", "1", std::nullopt}, {"Score: ", "180", std::nullopt, 50}}},
        RowsCase{"SetWonWithSevenGames", {1, 7, 2, 0, 0, 3, 1, 2, 0}, {{"Set Win: ", "1", 10}, {"Love's Given: ", "2", 12}}},
        RowsCase{"SetLostAtLove", {2, 0, 6, 0, 0, 5, 0, 0, 1}, {{"Set Loss: ", "1", std::nullopt}, {"Love's Recieved: ", "1", std::nullopt}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ResultsScreen, AListTooShortForItsStyleShowsNoRows) {
  // The last list has eight entries, enough for style 4 but one short for style 1, which also
  // needs entry 8.
  for (const std::vector<int>& r : {std::vector<int>{}, {4, 1, 2}, {1, 6, 0, 0, 0, 0, 0, 1}})
    EXPECT_TRUE(table::resultRows(r).empty()) << r.size();
}

TEST(ResultsScreen, TheTitleNamesTheStyleAndTheKindOfMatch) {
  EXPECT_EQ(table::resultTitle({3}, 0), "Quick Game Results (Cut Throat)");
  EXPECT_EQ(table::resultTitle({4}, 1), "500 Results (Partner)");
  EXPECT_EQ(table::resultTitle({5}, 0), "250 Results (Cut Throat)");
  // Styles 1 and 2 share one title; the second argument picks Cut Throat for 0 and Partner for 1.
  EXPECT_EQ(table::resultTitle({1}, 1), "Set Results (Partner)");
  EXPECT_EQ(table::resultTitle({2}, 0), "Set Results (Cut Throat)");
}

class Screen : public ::testing::Test {
 protected:
  testing_support::Harness h;
  void enter(std::vector<int> results) {
    h.g().gameType = int(common::GameType::SinglePlayer);
    h.g().userName = "Marcia";
    // Filled before the room starts, so that its first frame can draw them.
    h.g().resultss = std::move(results);
    h.start("game_results");
    h.frames(1);
  }
  bool said(const std::string& text) {
    const auto& t = h.renderer.texts;
    // The whole text must match, not a part of it.
    return std::any_of(t.begin(), t.end(), [&](const auto& d) { return d.text == text; });
  }
};

TEST_F(Screen, DrawsTheTitleTheNameAndTheRowsAndCheersAWonMatch) {
  enter({4, 10, 3, 1, 2, 4, 1, 512});
  EXPECT_TRUE(said("500 Results (Cut Throat)"));
  // The name is stored as "Marcia" and drawn in capitals.
  EXPECT_TRUE(said("MARCIA"));
  EXPECT_TRUE(said("500 Win: "));
  EXPECT_TRUE(said("+ 10 Pts"));
  EXPECT_TRUE(said("512"));
  EXPECT_TRUE(h.world->exists<shell::obj_DnD_Firework>());
}

TEST_F(Screen, ALostMatchHasNoFireworks) {
  enter({2, 0, 6, 0, 0, 5, 0, 0, 1});
  EXPECT_TRUE(said("Set Loss: "));
  EXPECT_FALSE(h.world->exists<shell::obj_DnD_Firework>());
}

TEST_F(Screen, BothButtonsLeadBackToTheStyleChoiceAndForgetTheResults) {
  for (const bool viaContinue : {true, false}) {
    // The first button emptied the results, so they are filled again for the second.
    enter({3, 1, 0, 0, 0, 0, 0, 0, 0});
    // The buttons are of different types; the cast gives both branches the common base pointer.
    const engine::Instance* button = viaContinue ? static_cast<engine::Instance*>(h.world->findFirst<table::obj_contBtn>())
                                                 : h.world->findFirst<table::obj_exitBtn>();
    ASSERT_NE(button, nullptr);
    h.click(button->x + 20, button->y + 20);
    h.frames(1);
    EXPECT_EQ(h.world->room(), "gameStyleSelect") << viaContinue;
    EXPECT_TRUE(h.g().resultss.empty());
  }
}

}  // namespace
