// The continue button between games and at the match's end, and leaving a match by the exit button.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "characters/save_file.h"
#include "shell/dialogs.h"
#include "table/banners.h"
#include "table/end_of_game.h"
#include "table/match_end.h"
#include "table_fixture.h"

namespace {

using common::GameStyle;
using table_testing::TableRoom;

// A table with its opening tile landed, on which a finished game is set up by hand. That way each
// test chooses the wins and points without playing for them.
class MatchEnd : public ::testing::Test {
 protected:
  // Has to be declared before the reference below, since members are initialised in declaration
  // order and the reference is bound through this pointer.
  std::unique_ptr<TableRoom> room = std::make_unique<TableRoom>();
  TableRoom& t = *room;
  void SetUp() override {
    // The hooks are kept outside the room, so they are installed here before play starts. The
    // assertion after it stops a test from running on a table where the opening never landed.
    table::installEndOfGameHooks(table::matchHooks());
    ASSERT_TRUE(t.sixLanded());
  }

  void clickOn(const engine::Instance& i) {
    const engine::Box b = i.boundingBox();
    t.h.click((b.left + b.right) / 2, (b.top + b.bottom) / 2);
  }
  // The game is over and the continue button shows.
  table::obj_contBtn& gameOver() {
    // Puts the controller in the state between games, then creates the button directly instead of
    // waiting for the end of a game to bring it.
    t.game().playMatch = 0;
    t.game().matchResults = 1;
    return t.world().instance_create<table::obj_contBtn>(table::kContinueX, table::kContinueY);
  }
  void setWins(std::array<int, 4> wins) {
    // Index 0 of the array is seat 1, the local player.
    for (int s = 1; s <= 4; ++s) table::seat(t.world(), s)->wins = wins[s - 1];
  }
  // count_500 holds the points of both points styles; the 250 test sets its scores through it too.
  void setPoints(std::array<int, 4> points) {
    for (int s = 1; s <= 4; ++s) table::seat(t.world(), s)->count_500 = points[s - 1];
  }
  // Frames left on the controller's alarm for the next game. Read straight after the click it
  // gives the full delay.
  int nextGameIn() { return t.game().alarmValue(table::start_timer::kNextGame); }
};

struct GoesOnRow {
  const char* name;
  GameStyle style;
  bool partners;
  std::array<int, 4> wins;
  bool loveBreaks;
};

void PrintTo(const GoesOnRow& r, std::ostream* out) { *out << r.name; }

class ContinueGoesOn : public MatchEnd, public ::testing::WithParamInterface<GoesOnRow> {};

// The love breaks when no side is left without a game. Seat 1's wins and losses then go back to 0;
// otherwise they carry over to the next game.
TEST_P(ContinueGoesOn, StartsTheNextGameAndBreaksTheLoveOnlyOnceEverySideHasAGame) {
  const GoesOnRow& row = GetParam();
  t.g().gameStyle = int(row.style);
  t.g().teamPlay = row.partners ? 1 : 0;
  setWins(row.wins);
  // A value other than 0, so that a reset of the losses can be seen.
  t.human().losses = 3;
  clickOn(gameOver());
  EXPECT_EQ(nextGameIn(), table::kNextGameFrames);
  EXPECT_EQ(t.world().room(), "room0");
  EXPECT_EQ(t.game().loveBroken, row.loveBreaks ? 1 : 0);
  EXPECT_EQ(t.human().wins, row.loveBreaks ? 0 : row.wins[0]);
  EXPECT_EQ(t.human().losses, row.loveBreaks ? 0 : 3);
  t.h.frames(nextGameIn());
  EXPECT_FALSE(t.world().exists<table::obj_contBtn>());
  EXPECT_EQ(t.game().playMatch, 1);
  const table::obj_loveStatus* banner = t.world().findFirst<table::obj_loveStatus>();
  // No banner and a banner with another text both count as love not broken.
  EXPECT_EQ(banner != nullptr && banner->strMsg == "Love Broken!", row.loveBreaks);
}

// Rows one and two differ only in seat 4, whose single game decides the outcome. The Straight Six
// row repeats the wins of the first, so only the style can explain the different result.
INSTANTIATE_TEST_SUITE_P(
    Cases, ContinueGoesOn,
    ::testing::Values(GoesOnRow{"TavrinLastSeatGetsAGame", GameStyle::Tavrin, false, {2, 1, 3, 1}, true},
                      GoesOnRow{"TavrinOneSeatStillAtLove", GameStyle::Tavrin, false, {2, 1, 3, 0}, false},
                      GoesOnRow{"TavrinPartnersBothSidesHaveAGame", GameStyle::Tavrin, true, {2, 1, 2, 1}, true},
                      GoesOnRow{"StraightSixNeverResets", GameStyle::StraightSix, false, {2, 1, 3, 1}, false},
                      GoesOnRow{"QuickGameAfterATie", GameStyle::QuickGame, false, {0, 0, 0, 0}, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MatchEnd, ThePointsStylesGoOnFiveFramesLaterBelowTheTarget) {
  t.g().gameStyle = int(GameStyle::TwoFifty);
  // The best score is 249, one short of the 250 that would end the match.
  setPoints({249, 100, 0, 12});
  clickOn(gameOver());
  EXPECT_EQ(nextGameIn(), table::kNextPointsGameFrames);
}

// results lists the style number, then seat 1's wins, losses, blocks, block wins, passes and key
// wins. After these, Straight Six and Quick Game give the love given and a further figure, while
// Five Hundred gives seat 1's points, so its list is one entry shorter.
struct EndsRow {
  const char* name;
  GameStyle style;
  std::array<int, 4> wins, points;
  bool cutsTheLine;
  std::vector<int> results;
};

void PrintTo(const EndsRow& r, std::ostream* out) { *out << r.name; }

class ContinueEnds : public MatchEnd, public ::testing::WithParamInterface<EndsRow> {};

TEST_P(ContinueEnds, HandsTheFiguresToTheResultsScreen) {
  const EndsRow& row = GetParam();
  t.g().gameStyle = int(row.style);
  setWins(row.wins);
  setPoints(row.points);
  auto& local = t.human();
  local.losses = 2, local.blocks = 1, local.block_wins = 1, local.pass = 4, local.key_wins = 1, local.lGiven = 2;
  t.g().currentSoundId = t.h.audio.play("vo_goodGame", false);
  // Copied before the click, so the check at the end asks about this line even if currentSoundId
  // has changed by then.
  const engine::SoundHandle line = t.g().currentSoundId;
  clickOn(gameOver());
  t.h.frames(1);
  EXPECT_EQ(t.world().room(), "game_results");
  EXPECT_EQ(t.g().resultss, row.results);
  // The style is cleared on leaving the table, so the results screen must take it from the first
  // figure.
  EXPECT_EQ(t.g().gameStyle, int(GameStyle::None));
  EXPECT_TRUE(t.g().gameBoard.empty());
  EXPECT_EQ(t.h.audio.playing.count(line) == 0, row.cutsTheLine);
}

// Any seat can end the match, but the figures stay seat 1's. In the Five Hundred row seat 2 ends
// it with 505, and 320 is what seat 1 reports.
INSTANTIATE_TEST_SUITE_P(
    Cases, ContinueEnds,
    ::testing::Values(EndsRow{"SetWon", GameStyle::StraightSix, {6, 1, 0, 0}, {0, 0, 0, 0}, true, {2, 6, 2, 1, 1, 4, 1, 2, 0}},
                      EndsRow{"QuickGameWonByAnOpponent", GameStyle::QuickGame, {0, 0, 1, 0}, {0, 0, 0, 0}, true,
                              {3, 0, 2, 1, 1, 4, 1, 2, 0}},
                      EndsRow{"FiveHundredReachedByAnOpponent", GameStyle::FiveHundred, {3, 4, 2, 1}, {320, 505, 0, 10},
                              false, {4, 3, 2, 1, 1, 4, 1, 320}}),
    [](const auto& info) { return std::string(info.param.name); });

class ExitButton : public MatchEnd {
 protected:
  table::obj_exitBtn& exit() { return *t.world().findFirst<table::obj_exitBtn>(); }
  // B is the answer button to press. The extra frames let the answer take effect before the test
  // looks at the room or the question.
  template <class B>
  void answer() {
    clickOn(*t.world().findFirst<B>());
    t.h.frames(3);
  }
};

TEST_F(ExitButton, AsksOnceAndAsksAgainAfterNo) {
  clickOn(exit());
  EXPECT_TRUE(shell::questionOpen(t.world()));
  EXPECT_EQ(t.world().findFirst<shell::oConfirmActionPanel>()->caption, "Exit current match?");
  EXPECT_EQ(exit().dspDialog, 1);
  EXPECT_NE(std::find(t.h.audio.started.begin(), t.h.audio.started.end(), "vo_exitGame"), t.h.audio.started.end());
  // The id is kept because a question closed and opened again would look the same but be another
  // instance.
  const engine::InstanceId question = t.world().findFirst<shell::oConfirmActionPanel>()->id;
  clickOn(exit());
  EXPECT_EQ(t.world().findFirst<shell::oConfirmActionPanel>()->id, question) << "a second press asks nothing new";
  answer<shell::oNoBtn>();
  EXPECT_FALSE(shell::questionOpen(t.world()));
  // dspDialog marks a question as asked. It has to return to 0 after No, or the button would stay
  // silent from then on.
  EXPECT_EQ(exit().dspDialog, 0);
  EXPECT_EQ(t.g().pauseEvents, 0);
  clickOn(exit());
  EXPECT_TRUE(shell::questionOpen(t.world()));
}

TEST_F(ExitButton, YesLeavesForTheStyleChoiceWritingNothing) {
  t.g().gameStyle = int(GameStyle::Tavrin);
  clickOn(exit());
  answer<shell::oYesBtn>();
  EXPECT_EQ(t.world().room(), "gameStyleSelect");
  EXPECT_EQ(t.g().gameStyle, 0);
  EXPECT_EQ(t.g().pauseEvents, 0);
  EXPECT_TRUE(t.g().gameBoard.empty());
  EXPECT_TRUE(t.g().p1domID.empty());
  EXPECT_NE(std::find(t.h.audio.started.begin(), t.h.audio.started.end(), "vo_noProblem"), t.h.audio.started.end());
  // An abandoned match is not scored, so leaving it must not even create the save file.
  EXPECT_FALSE(t.world().files.exists(characters::kSaveFileName));
}

}  // namespace
