/*
 * Checks what the back action does from each screen: where it leads, which globals it clears, and
 * when it asks a question instead of leaving. Most tests start straight in one room, set the
 * globals the action reads, run it and let one frame pass so that a room change can land. The last
 * test goes through the on-screen button with pointer presses and releases instead of calling the
 * script.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "shell/back_action.h"
#include "shell/dialogs.h"
#include "shell/extensions.h"
#include "shell/magnified_view.h"
#include "shell_world.h"

namespace {

using shell_testing::ShellWorld;

// Starts without the first room, so that every change is plain and lands at the end of the frame.
class Back : public ::testing::Test {
 protected:
  ShellWorld s;
  void startIn(const std::string& room) { s.h.start(room); }
  void back() {
    shell::script_backBtnPressed(s.w());
    s.h.frames(1);
  }
};

TEST_F(Back, EachScreenLeadsWhereItShould) {
  struct Case {
    const char* from;
    int gameType;
    const char* to;
  };
  // The game type decides between targets for the same screen: gameStyleSelect leads to room4 in
  // type 1, to the lobby in type 2 and nowhere in type 0. Rows with equal names expect back to be
  // ignored.
  const Case cases[] = {
      {"gameTypeSelect", 0, "LandingRoom"},
      {"room_controls", 0, "room_rules"},
      {"room_rules", 0, "LandingRoom"},
      {"rankingInfo", 1, "room4"},
      {"avatar_unlocks", 1, "rankingInfo"},
      {"room_createOrLogin", 2, "gameTypeSelect"},
      {"room_mplayCreate", 2, "room_createOrLogin"},
      {"room_mplayLogin", 2, "room_createOrLogin"},
      {"room_loginNormal", 2, "room_createOrLogin"},
      {"room4", 1, "LandingRoom"},
      {"avatar_select", 1, "room4"},
      {"gameStyleSelect", 1, "room4"},
      {"gameStyleSelect", 2, "room_mplayLobby"},
      {"gameStyleSelect", 0, "gameStyleSelect"},
      {"room_options", 1, "gameStyleSelect"},
      {"room_mplayOptions", 2, "room_mplayLobby"},
      {"game_results", 1, "gameStyleSelect"},
      {"game_results", 2, "room_mplayLobby"},
      {"SplashRoom", 0, "SplashRoom"},
      {"Credits", 0, "Credits"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.from) + " in game type " + std::to_string(c.gameType));
    // A new world for each row, so that globals or dialogs left by one screen can't steer the
    // next.
    ShellWorld fresh;
    fresh.h.start(c.from);
    fresh.g().gameType = c.gameType;
    shell::script_backBtnPressed(fresh.w());
    fresh.h.frames(1);
    EXPECT_EQ(fresh.w().room(), c.to);
  }
}

TEST_F(Back, LeavingTheCharacterSlotsForgetsTheAccount) {
  startIn("room4");
  common::GlobalState& g = s.g();
  g.loginName = "ana@example.org", g.userName = "Ana", g.pwd = "pw", g.charCreate = 2, g.maxRankEarned = 8;
  back();
  // The joined string is empty only if all three are, so one check covers the whole account.
  EXPECT_EQ(g.loginName + g.userName + g.pwd, "");
  EXPECT_EQ(g.charCreate, 0);
  // Returns to 1 rather than 0, as nationality does in the next test.
  EXPECT_EQ(g.maxRankEarned, 1);
}

TEST_F(Back, LeavingStyleSelectionInSinglePlayForgetsTheCharacterAndTheStyle) {
  startIn("gameStyleSelect");
  common::GlobalState& g = s.g();
  g.gameType = 1, g.charCreate = 1, g.gameStyle = 3, g.userName = "Ana", g.nationality = 9, g.rank = 4;
  back();
  EXPECT_EQ(g.charCreate + g.gameStyle + g.rank, 0);
  EXPECT_EQ(g.userName, "");
  EXPECT_EQ(g.nationality, 1);
}

TEST_F(Back, TheResultsScreenClearsTheResultsAndStopsTheMusic) {
  startIn("game_results");
  s.g().resultss = {1, 2, 3};
  // The track is started directly on the device, so its id and musicPlaying are set by hand; the
  // stop has to find it through them.
  s.g().currentSongId = s.h.audio.play("results", true);
  s.g().musicPlaying = 1;
  // Called without the frame that back() adds: the results and the music must be gone as soon as
  // the script returns, not when the next room comes.
  shell::script_backBtnPressed(s.w());
  EXPECT_TRUE(s.g().resultss.empty());
  EXPECT_EQ(s.g().musicPlaying, 0);
  EXPECT_FALSE(s.h.audio.isSoundPlaying("results"));
}

TEST_F(Back, TheLandingMenuAsksToQuitReplacingAnyOpenDialog) {
  startIn("LandingRoom");
  shell::openMessage(s.w(), "Something else");
  back();
  const auto* question = s.w().findFirst<shell::oConfirmActionPanel>();
  ASSERT_NE(question, nullptr);
  EXPECT_EQ(question->caption, "Exit Game?");
  EXPECT_FALSE(shell::messageOpen(s.w()));
  // The open question locks the buttons underneath; see the locked click in the button test below.
  EXPECT_EQ(s.g().pauseEvents, 1);
  EXPECT_EQ(s.h.audio.started.back(), "vo_exit");
}

TEST_F(Back, AtTheTableBackAsksOnceAndASecondBackClosesTheQuestion) {
  s.h.rooms.add("room0", [](engine::RoomBuilder& b) { shell::addMagnifiedView(b.setup()); });
  int forgotten = 0;
  // The hook is kept outside this world and captures a local by reference, so it must be emptied
  // before the test returns. Leaving it set would let a later back in room0 write to a dead
  // variable.
  shell::extensions().dismiss.set("room0", [&](engine::World&) { ++forgotten; });
  startIn("room0");
  shell::toggleMagnifiedView(s.w());
  back();
  EXPECT_TRUE(shell::questionOpen(s.w()));
  EXPECT_EQ(s.w().findFirst<shell::oConfirmActionPanel>()->caption, "Exit Current Match?");
  EXPECT_FALSE(shell::magnifiedViewOn(s.w()));
  EXPECT_EQ(s.g().pauseEvents, 1);
  // The second back answers the open question instead of asking again: it closes, the lock is
  // lifted and the match stays. The hook has run once over both presses.
  back();
  shell::extensions().dismiss.set("room0", {});
  EXPECT_FALSE(shell::questionOpen(s.w()));
  EXPECT_EQ(s.g().pauseEvents, 0);
  EXPECT_EQ(forgotten, 1);
  EXPECT_EQ(s.w().room(), "room0");
}

TEST_F(Back, TheTitleScreensBackEndsTheGame) {
  startIn("MainScreen");
  back();
  EXPECT_TRUE(s.w().ended());
}

TEST_F(Back, TheBackButtonFollowsTheButtonIdiom) {
  // Placed at 0, 0, the button moves itself to 768, 180, which the assertions confirm before the
  // clicks rely on it.
  s.h.rooms.add("room_rules", [](engine::RoomBuilder& b) { b.place<shell::obj_backBtn>(0, 0); });
  startIn("room_rules");
  const auto& button = *s.w().findFirst<shell::obj_backBtn>();
  ASSERT_EQ(button.x, 768);
  ASSERT_EQ(button.y, 180);
  const double cx = 768 + 10, cy = 180 + 10;

  s.g().pauseEvents = 1;  // locked: no press arms it
  s.h.click(cx, cy);
  EXPECT_EQ(s.w().room(), "room_rules");

  s.g().pauseEvents = 0;
  s.h.press(cx, cy);
  EXPECT_EQ(static_cast<int>(button.image_index), 1);
  s.h.release(cx + 400, cy);  // released elsewhere: disarmed
  EXPECT_EQ(button.IsClicked, 0);
  EXPECT_EQ(s.w().room(), "room_rules");

  s.h.click(cx, cy);
  EXPECT_EQ(s.w().room(), "LandingRoom");
  // One click sound over the whole test: neither the locked click nor the press released elsewhere
  // made any.
  EXPECT_EQ(std::count(s.h.audio.started.begin(), s.h.audio.started.end(), "sound_btnClick1"), 1);
}

}  // namespace
