#include "rules/ranks.h"

#include <gtest/gtest.h>

namespace {

using rules::RankAndScore;

TEST(RankTable, TitlesAndThresholds) {
  const std::vector<std::pair<std::string_view, int>> expected = {
      {"Wutless", 30},   {"Dishwasher", 50}, {"Amateur", 82},    {"Part-Time Lover", 135},
      {"Talawah", 223},  {"Shotta", 367},    {"Hotsteppa", 605}, {"Champion", 998},
      {"General", 1648}, {"Warlord", 2720},  {"Don", 4487}};
  for (int rank = 1; rank <= 11; ++rank) {
    EXPECT_EQ(rules::rankTitle(rank), expected[rank - 1].first);
    EXPECT_EQ(rules::pointsForNextRank(rank), expected[rank - 1].second);
  }
  EXPECT_EQ(rules::rankTitle(12), "Conquering Lion");
  for (const int rank : {12, 13, 14, 0, -1, 15}) EXPECT_FALSE(rules::pointsForNextRank(rank).has_value()) << rank;
  // The server's ranks past the top carry titles of two words, which no character name can match.
  EXPECT_EQ(rules::rankTitle(13), "Elder Lion");
  EXPECT_EQ(rules::rankTitle(14), "Living Legend");
  for (const int rank : {0, -1, 15}) EXPECT_EQ(rules::rankTitle(rank), "") << rank;
}

TEST(RankTable, TitleFieldsByRank) {
  struct Case {
    int rank, score;
    rules::RankTitleFields expected;
  };
  const std::vector<Case> cases = {
      {1, 0, {"Wutless", "Dishwasher", 30}},
      {1, 29, {"Wutless", "Dishwasher", 1}},
      {5, 100, {"Talawah", "Shotta", 123}},
      {11, 4000, {"Don", "Conquering Lion", 487}},
      {2, 60, {"Dishwasher", "Amateur", 0}},  // carried past the next mark: promoted by the next game
      {12, 500, {"Conquering Lion", "", 0}},
      {13, 5, {"Elder Lion", "", 0}},
      {14, 5, {"Living Legend", "", 0}},
      {15, 5, {"", "", 0}},
      {0, 5, {"", "", 0}},
  };
  for (const Case& c : cases) {
    rules::RankTitleFields fields;
    rules::script_rankTitle(c.rank, c.score, fields);
    EXPECT_EQ(fields.newRank, c.expected.newRank) << c.rank;
    EXPECT_EQ(fields.nextRank, c.expected.nextRank) << c.rank;
    EXPECT_EQ(fields.ptsNeeded, c.expected.ptsNeeded) << c.rank;
  }
}

TEST(RankTable, PromotionAtTheBoundaries) {
  struct Case {
    rules::RankAndScore before, after;
  };
  const std::vector<Case> cases = {
      {{1, 29}, {1, 29}},         {{1, 30}, {2, 0}},          {{1, 90}, {2, 60}},  // one rank a game, the rest carries
      {{2, 60}, {3, 10}},         {{4, 134}, {4, 134}},       {{4, 135}, {5, 0}},
      {{11, 4500}, {12, 13}},     {{12, 99999}, {12, 99999}},  // the top rank keeps collecting
      {{13, 99999}, {13, 99999}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(rules::promoteAfterGame(c.before), c.after) << c.before.rank << "/" << c.before.score;
}

TEST(RankTable, OnlineGamesPromotePastTheTopToFourteen) {
  struct Case {
    rules::RankAndScore before, after;
  };
  const std::vector<Case> cases = {
      {{1, 90}, {2, 60}},        {{11, 4500}, {12, 13}},      // below the top as single play does
      {{12, 7399}, {12, 7399}},  {{12, 7400}, {13, 0}},       {{12, 20000}, {13, 12600}},  // one rank a game
      {{13, 12199}, {13, 12199}}, {{13, 12600}, {14, 400}},   {{14, 999999}, {14, 999999}},  // 14 is the last
  };
  for (const Case& c : cases)
    EXPECT_EQ(rules::promoteAfterOnlineGame(c.before), c.after) << c.before.rank << "/" << c.before.score;
  // Single play still stops at the top.
  EXPECT_EQ(rules::promoteAfterGame({12, 7400}), (RankAndScore{12, 7400}));
}

}  // namespace
