// The tally at the table: a scripted game end is carried onto the seats, the controller's outcome
// fields, the character in the save file, the announcer and the banner or the continue button.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "characters/char_record.h"
#include "characters/rank_up_panel.h"
#include "rules/ranks.h"
#include "characters/save_accesses.h"
#include "rules/hand.h"
#include "table/announcer.h"
#include "table/banners.h"
#include "table/end_of_game.h"
#include "table/match_end.h"
#include "table/tally.h"
#include "table/targets.h"
#include "table_fixture.h"

namespace {

using common::GameStyle;
using table_testing::TableRoom;

// Stands in a row's `matchWinner` where two partners tie for the lowest count and either seat 1 or
// seat 3 may be named. It is never compared with the controller's field.
constexpr int kEitherOfTheLocalSide = -1;

// One scripted game end: the hands and scores before the tally, then what the table, the save
// file, the banner and the announcer must show after it.
struct TallyRow {
  const char* name;
  GameStyle style;
  bool partners;
  std::vector<int> keep[4];  // the tiles each seat still holds; none: the seat went out
  bool key, blocked;
  int seatOneWins, seatOnePoints;  // before the game
  // Afterwards:
  int wins, losses, partnerWins, points;  // seat 1's, and seat 3's wins
  // The counts are differences, but `rank` is the rank held afterwards, and `score` is what the
  // game earns before a promotion takes its price.
  characters::CharRecord change;          // added to the character
  int matchWinner;
  const char* banner;  // "" : the continue button at once
  const char* voice;   // the sound the first line draws from
};

// Builds the part of the change that an ordinary game can touch; the remaining fields, `rank`
// included, keep their defaults.
characters::CharRecord statistics(int wins, int gamesLost, int keyWins, int score) {
  characters::CharRecord c;
  c.wins = wins, c.gamesLost = gamesLost, c.keyWins = keyWins, c.score = score;
  return c;
}

// Lets GoogleTest print a failing row by its name instead of dumping its bytes.
std::ostream& operator<<(std::ostream& out, const TallyRow& r) { return out << r.name; }

class TallyAtTheTable : public ::testing::TestWithParam<TallyRow> {
 protected:
  std::unique_ptr<TableRoom> room = TableRoom::withDoubleSixHeldBy(2);
  // Bound to `*room`, so it must stay declared after it.
  TableRoom& t = *room;

  void SetUp() override {
    // The room was built with the fixture's members and cleared the hooks then, so this is the
    // earliest point at which they stay installed.
    table::installEndOfGameHooks(table::matchHooks());
    characters::CharRecord player;
    player.name = "Tester";
    // Slot 1 is the one `saved()` reads back as "save1".
    ASSERT_TRUE(characters::createCharacter(t.world(), 1, player));
    t.g().charCreate = 1;
    ASSERT_TRUE(t.sixLanded());
  }

  // The seat holds `numbers` and has played everything else.
  void keepOnly(int seat, const std::vector<int>& numbers) {
    // Instead of searching for a suitable deal, the first unplayed tiles are renumbered to the
    // wanted ones and the rest marked played. An empty list therefore leaves the seat with
    // nothing, as if it had gone out.
    std::size_t kept = 0;
    for (const int id : t.g().playerDomIds(seat)) {
      table::obj_d_parent* tile = table::tileById(t.world(), id);
      if (!tile || tile->played == 1) continue;
      if (kept < numbers.size()) tile->number = numbers[kept++];
      else tile->played = 1;
    }
    ASSERT_EQ(kept, numbers.size());
    table::seat(t.world(), seat)->dom_left = int(kept);
  }

  characters::CharRecord saved() { return characters::loadSlot(t.world(), "save1"); }
  // Matches by prefix, so "vo_gameWin" accepts any sound whose name begins that way and "vo_"
  // accepts any voice sound.
  bool started(const std::string& family) {
    const auto& s = t.h.audio.started;
    return std::any_of(s.begin(), s.end(), [&](const std::string& sound) { return sound.rfind(family, 0) == 0; });
  }
};

// Sets the table to the row's end position, calls the tally once without running a frame, and
// compares the results.
TEST_P(TallyAtTheTable, CarriesTheGameEndOntoTheTableAndTheCharacter) {
  const TallyRow& row = GetParam();
  t.g().gameStyle = int(row.style);
  t.g().teamPlay = row.partners ? 1 : 0;
  for (int s = 1; s <= 4; ++s) keepOnly(s, row.keep[s - 1]);
  auto& local = t.human();
  local.wins = row.seatOneWins, local.count_500 = row.seatOnePoints;
  t.game().key = row.key ? 1 : 0;
  if (row.blocked) {
    t.g().blockedGame = 1;
    // As the block test leaves them; a computer seat laid the blocking tile.
    for (int s = 1; s <= 4; ++s) table::seat(t.world(), s)->block_count = rules::pipCount(row.keep[s - 1]);
    t.g().turn = 2;
  }
  // A seat that went out is the one on turn. In a blocked game no hand is empty, so the turn stays
  // with seat 2.
  for (int s = 1; s <= 4; ++s)
    if (row.keep[s - 1].empty()) t.g().turn = s;
  const characters::CharRecord before = saved();
  // Drops the sounds of the opening so that only those started by the tally can match.
  t.h.audio.started.clear();

  table::script_tallyGame(t.game());

  EXPECT_FALSE(t.world().exists<table::obj_add_parent>());
  EXPECT_EQ(local.wins, row.wins);
  EXPECT_EQ(local.losses, row.losses);
  EXPECT_EQ(table::seat(t.world(), 3)->wins, row.partnerWins);
  // The winning side earns the pips still held: 12 + 11 + 10 = 33, which takes 490 to 523. In the
  // shared block all four hands count, 2 + 12 + 2 + 11 = 27. A loss or a tie adds nothing.
  EXPECT_EQ(local.count_500, row.points);
  if (row.matchWinner == kEitherOfTheLocalSide) {
    EXPECT_TRUE(t.game().matchWinner == 1 || t.game().matchWinner == 3) << t.game().matchWinner;
  } else {
    EXPECT_EQ(t.game().matchWinner, row.matchWinner);
  }

  characters::CharRecord expected = before;
  for (const auto& field : characters::kNumberFields)
    if (field.key != "rank" && field.key != "score") expected.*field.member += row.change.*field.member;
  // A promotion is paid for out of the score: the set winner gains 32 and then loses the points
  // that the next rank costs. `promoted` is read only when the rank has risen.
  expected.score += row.change.score;
  expected.rank = row.change.rank;
  const auto promoted = rules::pointsForNextRank(before.rank);
  if (expected.rank > before.rank) expected.score -= *promoted;
  // Compares the whole record, so a statistic that the row doesn't mention must not have moved.
  EXPECT_EQ(saved(), expected);
  EXPECT_EQ(t.world().exists<characters::obj_rankUpPanel>(), expected.rank > before.rank);

  const table::obj_loveStatus* banner = t.world().findFirst<table::obj_loveStatus>();
  // The banner and the continue button exclude each other right after the tally.
  if (*row.banner) {
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(banner->strMsg, row.banner);
    EXPECT_FALSE(t.world().exists<table::obj_contBtn>());
  } else {
    EXPECT_EQ(banner, nullptr);
    EXPECT_TRUE(t.world().exists<table::obj_contBtn>());
  }
  EXPECT_TRUE(started(row.voice)) << row.voice;
}

// Works on its own copy, so it can wrap `statistics()` inside a row. It also sets `rank`, which is
// how the last row asks for a promotion to 2.
characters::CharRecord withSetAndTarget(characters::CharRecord c, int setWins, int loveGiven, int wins500, int rank) {
  c.setWins = setWins, c.loveGiven = loveGiven, c.wins500 = wins500, c.rank = rank;
  return c;
}

characters::CharRecord withBlocks(characters::CharRecord c, int blocks, int blockWins) {
  c.blocks = blocks, c.blockWins = blockWins;
  return c;
}

// Pips: 27 is 12, 26 is 11, 25 is 10, 2 is 2, 7 is 2, 1 is 1.
const TallyRow kTallyRows[] = {
        TallyRow{"TheLocalPlayerGoesOut", GameStyle::StraightSix, false, {{}, {27}, {26}, {25}}, false, false, 0, 0,
                 1, 0, 0, 33, statistics(1, 0, 0, 4), 1, "", "vo_gameWin"},
        TallyRow{"ThePartnerGoesOutWithAKey", GameStyle::StraightSix, true, {{27}, {26}, {}, {25}}, true, false, 0, 0,
                 2, 0, 2, 33, statistics(2, 0, 1, 10), 3, "Key!", "vo_keyGame"},
        TallyRow{"AnOpponentGoesOut", GameStyle::Tavrin, false, {{27}, {}, {26}, {25}}, false, false, 0, 0,
                 0, 1, 0, 0, statistics(0, 1, 0, 0), 2, "", "vo_gameLost"},
        TallyRow{"ABlockedTieInCutThroat", GameStyle::StraightSix, false, {{2}, {7}, {27}, {26}}, false, true, 0, 0,
                 0, 0, 0, 0, statistics(0, 0, 0, 0), 5, "", "vo_blockedGame"},
        TallyRow{"TheLocalSideSharesTheLowestBlockedCount", GameStyle::FiveHundred, true, {{2}, {27}, {7}, {26}}, false,
                 true, 0, 0, 1, 0, 1, 27, withBlocks(statistics(1, 0, 0, 6), 0, 1), kEitherOfTheLocalSide, "",
                 "vo_blockedGame"},
        TallyRow{"TheFiveHundredReached", GameStyle::FiveHundred, false, {{}, {27}, {26}, {25}}, false, false, 0, 490,
                 1, 0, 0, 523, withSetAndTarget(statistics(1, 0, 0, 14), 0, 0, 1, 1), 1, "500 Won!", "vo_goodGame"},
        TallyRow{"TheSetWonWithThreeLovesPromotes", GameStyle::Tavrin, false, {{}, {27}, {26}, {25}}, false, false, 5, 0,
                 6, 0, 0, 33, withSetAndTarget(statistics(1, 0, 0, 32), 1, 3, 0, 2), 1, "Set Won!", "vo_"},
};

// The row names become part of the test names, so they must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, TallyAtTheTable, ::testing::ValuesIn(kTallyRows),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TallyAtTheTableOnce, ASeatLeftAtLoveGivesTheLoveStampsAfterTheLine) {
  std::unique_ptr<TableRoom> room = TableRoom::withDoubleSixHeldBy(2);
  TableRoom& t = *room;
  table::installEndOfGameHooks(table::matchHooks());
  t.g().gameStyle = int(GameStyle::Tavrin);
  t.g().playVoice = 0;
  ASSERT_TRUE(t.sixLanded());
  // One win short of the set: this game makes it 5 + 1 = 6.
  t.human().wins = 5;
  for (const int id : t.g().p1domID)
    if (table::obj_d_parent* tile = table::tileById(t.world(), id)) tile->played = 1;
  t.human().dom_left = 0;
  table::script_tallyGame(t.game());
  // One love for each of the three other seats, none of which has won a game.
  EXPECT_EQ(t.human().lGiven, 3);
  // No frame has run since the tally, so the timer still holds its full starting value.
  EXPECT_EQ(t.world().findFirst<table::obj_player4>()->alarmValue(table::seat_timer::kLoveStamp), table::kLoveStampStartFrames);
}

}  // namespace
