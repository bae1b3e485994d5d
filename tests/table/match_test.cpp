// Whole single-play matches of every game style, from the deal to the results screen, played through
// the pointer as a person plays them; the save file keeps what the games earned.

#include <gtest/gtest.h>

#include <string>

#include "characters/char_record.h"
#include "rules/ranks.h"
#include "characters/save_accesses.h"
#include "rules/tally.h"
#include "support/harness.h"
#include "table/match_hooks.h"
#include "table/results_room.h"
#include "tools/sim/table_sim.h"

namespace {

using common::GameStyle;

struct MatchRow {
  GameStyle style;
  bool partners;
};

std::string nameOf(const MatchRow& r);
void PrintTo(const MatchRow& r, std::ostream* out) { *out << nameOf(r); }

std::string nameOf(const MatchRow& r) {
  static const char* const kNames[] = {"None", "Tavrin", "StraightSix", "QuickGame", "FiveHundred", "TwoFifty"};
  return std::string(kNames[int(r.style)]) + (r.partners ? "Partners" : "CutThroat");
}

// Every point the character has earned, the thresholds of the ranks it passed included.
int pointsEarned(const characters::CharRecord& c) {
  int total = c.score;
  for (int rank = 1; rank < c.rank; ++rank) total += rules::pointsForNextRank(rank).value_or(0);
  return total;
}

class WholeMatch : public ::testing::TestWithParam<MatchRow> {};

TEST_P(WholeMatch, PlaysFromTheDealToTheResultsAndSavesWhatItEarned) {
  const MatchRow& row = GetParam();
  testing_support::Harness h;
  sim::Options options;
  options.style = row.style;
  options.partners = row.partners;
  options.games = 1000;
  options.matches = 1;
  options.seed = 11;
  // Counts the tallies: each game end is scored, and saved, exactly once.
  int tallies = 0;
  const auto tally = table::matchHooks().tally;
  table::matchHooks().tally = [&](table::obj_startGame& game) {
    ++tallies;
    tally(game);
  };
  sim::startTable(*h.world, options);
  const sim::Summary s = sim::playGames(*h.world, options, nullptr);
  table::matchHooks().tally = tally;
  ASSERT_TRUE(s.ok()) << (s.faults.empty() ? "stalled" : s.faults.front());
  ASSERT_EQ(s.matches, 1);
  EXPECT_EQ(tallies, s.games);
  EXPECT_EQ(h.world->room(), "game_results");

  const std::vector<int>& r = h.g().resultss;
  ASSERT_FALSE(table::resultRows(r).empty());
  EXPECT_EQ(r[0], int(row.style));
  EXPECT_EQ(h.g().gameStyle, int(GameStyle::None));
  EXPECT_TRUE(h.g().gameBoard.empty());

  // One match on a new character: its statistics are the match's own. In Tavrin the rows count only
  // the games since the love was last broken.
  const characters::CharRecord c = characters::loadSlot(*h.world, "save1");
  if (row.style == GameStyle::Tavrin) {
    EXPECT_GE(c.wins, r[1]);
  } else {
    EXPECT_EQ(c.wins, r[1]);
    EXPECT_EQ(c.gamesLost, r[2]);
  }
  EXPECT_EQ(c.blocks, r[3]);
  EXPECT_EQ(c.blockWins, r[4]);
  EXPECT_EQ(c.keyWins, r[6]);
  namespace pts = rules::rank_points;
  const bool won = table::matchWon(r);
  // A key's second game in the six-game styles is in `wins` already.
  const int expected = c.wins * pts::kGameWon + c.keyWins * pts::kKey + c.blockWins * pts::kBlockWon +
                       (won && row.style != GameStyle::QuickGame ? pts::kSetWon : 0) + c.loveGiven * pts::kLoveGiven;
  EXPECT_EQ(pointsEarned(c), expected);
  const bool setStyle = row.style == GameStyle::Tavrin || row.style == GameStyle::StraightSix;
  EXPECT_EQ(c.setWins + c.setsLost, setStyle ? 1 : 0);
  EXPECT_EQ(c.wins500 + c.lost500, row.style == GameStyle::FiveHundred ? 1 : 0);
  EXPECT_EQ(c.wins250 + c.lost250, row.style == GameStyle::TwoFifty ? 1 : 0);
  EXPECT_EQ(c.setWins + c.wins500 + c.wins250, won && row.style != GameStyle::QuickGame ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(EveryStyle, WholeMatch,
                         ::testing::Values(MatchRow{GameStyle::Tavrin, false}, MatchRow{GameStyle::Tavrin, true},
                                           MatchRow{GameStyle::StraightSix, false}, MatchRow{GameStyle::StraightSix, true},
                                           MatchRow{GameStyle::QuickGame, false}, MatchRow{GameStyle::FiveHundred, false},
                                           MatchRow{GameStyle::FiveHundred, true}, MatchRow{GameStyle::TwoFifty, false},
                                           MatchRow{GameStyle::TwoFifty, true}),
                         [](const auto& info) { return nameOf(info.param); });

}  // namespace
