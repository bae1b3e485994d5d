// The announcer's lines: which sounds they draw, when they stay silent, which they keep to be cut, and
// the second lines they schedule on the controller.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include "shell/sound_effects.h"
#include "table/announcer.h"
#include "table/end_of_game.h"
#include "table_fixture.h"

namespace {

using table_testing::TableRoom;
namespace timer = table::start_timer;

// Stands in followUp for a line that schedules no second one; the timer checks are skipped for
// such a row.
constexpr int kNone = -1;

// What one script is expected to do. A script may draw from several sounds, so a row gives only
// the start of their names: "vo_gameLost" covers both vo_gameLost1 and vo_gameLost7.
struct LineRow {
  const char* script;
  const char* soundFamily;  // every sound it may draw begins so
  // Whether the line stays silent while the exit question is being spoken; a line that does not
  // yield speaks over it.
  bool yields;
  // Whether the sound's id is stored in currentSoundId, where it can be found again to cut the
  // line short.
  bool kept;
  int followUp;             // the controller's timer, or kNone
  bool followUpWithVoiceOff;
};

// GoogleTest prints a row through this operator, so a failure shows the script's name rather than
// raw bytes.
std::ostream& operator<<(std::ostream& out, const LineRow& r) { return out << r.script; }

class LineTest : public ::testing::TestWithParam<LineRow> {
 protected:
  TableRoom t;
  headless::Audio& audio() { return t.h.audio; }
  int seatFourStamp() { return t.world().findFirst<table::obj_player4>()->alarmValue(table::seat_timer::kLoveStamp); }
  // Puts the timers that announcer lines may set back to 0, so a positive value after speak() was
  // set by the row's own line.
  void clearTimers() {
    for (const int n : {timer::kGameWinLine, timer::kPartnerWinLine, timer::kTavrinGivenLine, timer::kGoodGameLine,
                        timer::kSetLostLine, timer::kBlockGameLostLine})
      t.game().setAlarm(n, 0);
    t.world().findFirst<table::obj_player4>()->setAlarm(table::seat_timer::kLoveStamp, 0);
  }
  // Speaks the row's line; returns what it started.
  std::vector<std::string> speak() {
    clearTimers();
    // Only the record of starts is emptied. An exit line that a test began beforehand goes on
    // playing but is not counted as started by the script.
    audio().started.clear();
    EXPECT_TRUE(table::announce(t.world(), GetParam().script));
    std::vector<std::string> started = audio().started;
    return started;
  }
  // The second line comes once the first has been heard.
  void expectFollowUpAfter(const std::string& sound) {
    // The wait depends on which sound was drawn, so the caller passes the one that really started
    // instead of the row's family.
    const LineRow& row = GetParam();
    if (row.followUp != kNone) {
      EXPECT_EQ(t.game().alarmValue(row.followUp), shell::framesToHear(t.world(), sound.c_str()));
    }
  }
};

// The voice is on and nothing else is speaking here, so each script, yielding or not, must start
// exactly one sound.
TEST_P(LineTest, PlaysOnceAndKeepsAndSchedulesAsItsRowSays) {
  const LineRow& row = GetParam();
  const std::vector<std::string> started = speak();
  ASSERT_EQ(started.size(), 1u);
  // rfind with position 0 tests only the start of the string, so this means "begins with".
  EXPECT_EQ(started[0].rfind(row.soundFamily, 0), 0u) << started[0];
  const auto line = std::find_if(audio().playing.begin(), audio().playing.end(),
                                 [&](const auto& p) { return p.second.sound == started[0]; });
  ASSERT_NE(line, audio().playing.end());
  EXPECT_FALSE(line->second.loop);
  // Checks both directions: a kept line must have its id in currentSoundId, and any other line
  // must not have put its own there.
  EXPECT_EQ(t.g().currentSoundId == line->first, row.kept);
  expectFollowUpAfter(started[0]);
}

// Silence does not cancel what follows: script_keyWin starts no sound here but still sets
// kGameWinLine, while script_gameLost does not yield and is heard over the question.
TEST_P(LineTest, WhileTheExitQuestionSpeaksOnlyTheLinesThatYieldStaySilent) {
  const LineRow& row = GetParam();
  audio().play(table::kExitLine, false);
  const std::vector<std::string> started = speak();
  EXPECT_EQ(started.empty(), row.yields);
  if (row.followUp != kNone) {
    EXPECT_GT(t.game().alarmValue(row.followUp), 0) << "scheduled all the same";
  }
}

// With the voice off the other follow-ups are dropped, but script_blockLove still sets
// kTavrinGivenLine, and script_tavrinGiven still starts the stamp timer of the fourth seat. Those
// two steps must not depend on a sound being played.
TEST_P(LineTest, WithTheVoiceOffNothingPlaysAndOnlyTheLoveChainIsScheduled) {
  const LineRow& row = GetParam();
  t.g().playVoice = 0;
  EXPECT_TRUE(speak().empty());
  if (row.followUp != kNone) {
    EXPECT_EQ(t.game().alarmValue(row.followUp) > 0, row.followUpWithVoiceOff);
  }
  // Compared for every row, so a script other than script_tavrinGiven that started the stamp would
  // fail too.
  const bool stamps = std::string(row.script) == "script_tavrinGiven";
  EXPECT_EQ(seatFourStamp() == table::kLoveStampStartFrames, stamps);
}

// The script's name also becomes the test's name, so two rows cannot share a script. The rows with
// a follow-up all open with a vo_keyGame or vo_blockedGame sound; the result itself is spoken by
// the second line.
INSTANTIATE_TEST_SUITE_P(
    EveryLine, LineTest,
    ::testing::Values(LineRow{"script_Double6Pose", "vo_double6pose1", false, false, kNone, false},
                      LineRow{"script_Double6Pose2", "vo_double6pose2", true, false, kNone, false},
                      LineRow{"script_pass", "vo_pass1", true, false, kNone, false},
                      LineRow{"script_posePass", "vo_posePass", true, false, kNone, false},
                      LineRow{"script_playerTurn", "vo_playerTurn", true, false, kNone, false},
                      LineRow{"script_playerPose", "vo_playerPose", true, false, kNone, false},
                      LineRow{"script_gameWin", "vo_gameWin", true, true, kNone, false},
                      LineRow{"script_partnerWin", "vo_partnerWin", true, true, kNone, false},
                      LineRow{"script_goodGame", "vo_goodGame", true, true, kNone, false},
                      LineRow{"script_keyWin", "vo_keyGame", true, true, timer::kGameWinLine, false},
                      LineRow{"script_keyPartnerWin", "vo_keyGame", true, true, timer::kPartnerWinLine, false},
                      LineRow{"script_keySetWin", "vo_keyGame", true, true, timer::kGoodGameLine, false},
                      LineRow{"script_keyLost", "vo_keyGame", true, true, timer::kBlockGameLostLine, false},
                      LineRow{"script_keySetLost", "vo_keyGame", true, true, timer::kSetLostLine, false},
                      LineRow{"script_blockGame", "vo_blockedGame", false, true, kNone, false},
                      LineRow{"script_blockWin", "vo_blockedGame", true, true, timer::kGameWinLine, false},
                      LineRow{"script_blockLoss", "vo_blockedGame", true, true, timer::kBlockGameLostLine, false},
                      LineRow{"script_blockSetWin", "vo_blockedGame", true, true, timer::kGoodGameLine, false},
                      LineRow{"script_block500Win", "vo_blockedGame", true, true, timer::kGoodGameLine, false},
                      LineRow{"script_blockSetLost", "vo_blockedGame", true, true, timer::kSetLostLine, false},
                      LineRow{"script_blockLove", "vo_blockedGame", true, true, timer::kTavrinGivenLine, true},
                      LineRow{"script_gameLost", "vo_gameLost", false, true, kNone, false},
                      LineRow{"script_blockGameLost", "vo_gameLost", false, true, kNone, false},
                      LineRow{"script_setLost", "vo_setLost", false, true, kNone, false},
                      LineRow{"script_setLostPartners", "vo_setLost_Part", false, true, kNone, false},
                      LineRow{"script_tavrinGiven", "vo_", true, true, kNone, false}),
    [](const auto& info) { return std::string(info.param.script); });

// Counts the starts recorded since the list was last cleared, whichever sound of the family was
// drawn.
int countStarted(TableRoom& t, const std::string& family) {
  const auto& s = t.h.audio.started;
  return int(std::count_if(s.begin(), s.end(), [&](const std::string& sound) { return sound.rfind(family, 0) == 0; }));
}

// The draw is random, so it is checked by counting many of them: the list is cleared before each
// call and at(0) throws if the script started nothing.
TEST(Announcer, TheFollowUpOfTheBlockedLossNeverSaysTheFourthLossLineAndTheSeventhTwiceAsOften) {
  TableRoom t;
  std::map<std::string, int> drawn;
  // Enough draws to keep chance out of the result. With independent draws the seventh line's count
  // spreads by about 18 (the root of 2400 x 1/6 x 5/6), so 300 and 500 both lie more than five
  // spreads from the expected 400.
  constexpr int kDraws = 2400;
  for (int i = 0; i < kDraws; ++i) {
    t.h.audio.started.clear();
    table::script_blockGameLost(t.world());
    ++drawn[t.h.audio.started.at(0)];
  }
  // count() looks without inserting, unlike operator[], so the size checked next holds only sounds
  // that were drawn.
  EXPECT_EQ(drawn.count("vo_gameLost4"), 0u);
  // Twelve chances with the seventh line holding two of them leave eleven different sounds.
  EXPECT_EQ(drawn.size(), 11u);
  // Two chances in twelve against one: about 400 and 200 of 2400.
  EXPECT_GT(drawn["vo_gameLost7"], 300);
  EXPECT_LT(drawn["vo_gameLost7"], 500);
  EXPECT_LT(drawn["vo_gameLost1"], 300);
}

// Follows one chain to the exact frame: the key line is silenced by the exit line, yet the wait it
// set runs on and ends in the winning line.
TEST(Announcer, ASilencedKeyLineStillBringsItsFollowUpWhichSpeaksOnceTheExitLineHasEnded) {
  TableRoom t;
  table::installEndOfGameHooks(table::matchHooks());
  t.h.audio.play(table::kExitLine, false);
  // Drops the exit line's own start, so the list must still be empty after the silenced script.
  t.h.audio.started.clear();
  table::script_keyWin(t.world());
  EXPECT_TRUE(t.h.audio.started.empty());
  const int wait = t.game().alarmValue(timer::kGameWinLine);
  ASSERT_GT(wait, 0);
  // The winning line yields to the exit line as well, so the exit line has to stop before the
  // timer runs out or the follow-up would be silent too.
  t.h.audio.stopSound(table::kExitLine);
  // One frame short of the wait nothing may have been said; the next frame brings the line once.
  t.h.frames(wait - 1);
  EXPECT_EQ(countStarted(t, "vo_gameWin"), 0);
  t.h.frames(1);
  EXPECT_EQ(countStarted(t, "vo_gameWin"), 1);
}

// The setting counts when the follow-up comes due, not when it was scheduled: the first line is
// announced with the voice on, and the voice goes off only during the wait.
TEST(Announcer, AFollowUpStaysSilentWhenTheVoiceIsSwitchedOffMeanwhile) {
  TableRoom t;
  table::installEndOfGameHooks(table::matchHooks());
  table::script_blockSetWin(t.world());
  const int wait = t.game().alarmValue(timer::kGoodGameLine);
  t.g().playVoice = 0;
  t.h.frames(wait);
  EXPECT_EQ(countStarted(t, "vo_goodGame"), 0);
}

// Walks the enumeration by number from BlockGame to GameLost, so a value added between them is
// covered at once, while one placed outside that range is not. The made-up name at the end shows
// that announce really reports an unknown script.
TEST(Announcer, EveryEndOfGameLineHasAScript) {
  TableRoom t;
  for (int line = int(rules::AnnouncerLine::BlockGame); line <= int(rules::AnnouncerLine::GameLost); ++line)
    EXPECT_TRUE(table::announce(t.world(), table::scriptOf(rules::AnnouncerLine(line)))) << line;
  EXPECT_FALSE(table::announce(t.world(), "script_noSuchLine"));
}

}  // namespace
