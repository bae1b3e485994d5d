/*
 * Drives the cursor mask object through a simulated shell: presses, drags, keys and room changes
 * go in, and the tests read back the globals, the room's views and the recorded sounds. The
 * fixture registers a bare room0 holding just the magnified view, so a test can stand at the table
 * without a match, and the table's answers come from hooks in shell::extensions(). Those hooks do
 * not belong to a ShellWorld and outlive it, so they must be cleared before the next test. startIn
 * has to run before mask() or magnified(), which use what they look up without checking it.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "shell/cursor_mask.h"
#include "shell/dialogs.h"
#include "shell/extensions.h"
#include "shell/magnified_view.h"
#include "shell/sound_effects.h"
#include "shell_world.h"

namespace {

using shell::obj_cursorMask;
using shell_testing::ShellWorld;

class CursorMask : public ::testing::Test {
 protected:
  ShellWorld s;
  void SetUp() override {
    s.h.rooms.add("room0", [](engine::RoomBuilder& b) { shell::addMagnifiedView(b.setup()); });
  }
  // Some hooks capture locals of a test by reference, so one left in the table would refer to dead
  // variables in the next test.
  void TearDown() override { shell::extensions().table = {}; }
  obj_cursorMask& mask() { return *s.w().findFirst<obj_cursorMask>(); }
  const engine::View& magnified() { return s.w().roomSetup().views[1]; }
  void tap(double x, double y) {
    s.h.press(x, y);
    s.h.release(x, y);
  }
  // Two presses `apart` frames apart.
  void pressTwice(int apart) {
    // The first press and release take up two of the frames, hence apart - 2: with 19, 17 idle
    // frames follow. apart must be at least 2.
    s.h.press(500, 300);
    s.h.release(500, 300);
    s.h.frames(apart - 2);
    s.h.press(500, 300);
    s.h.release(500, 300);
  }
};

TEST_F(CursorMask, LivesThroughEveryRoomChangeAndFollowsThePointer) {
  s.startIn("room_rules");
  // The id is taken before the room change, so an equal id afterwards proves it is the same
  // instance and not a new one made by the next room.
  const engine::InstanceId id = mask().id;
  s.goTo("LandingRoom");
  s.h.moveTo(321, 123);
  EXPECT_EQ(mask().id, id);
  EXPECT_EQ(mask().x, 321);
  EXPECT_EQ(mask().y, 123);
}

TEST_F(CursorMask, ADoubleClickTogglesTheMagnifiedViewOnlyInsideItsWindow) {
  s.startIn("room0");
  // 19 frames is the longest gap tried that still pairs two presses, and 20 is already too long. A
  // completed pair sets singleClick back to 0.
  pressTwice(19);
  EXPECT_TRUE(shell::magnifiedViewOn(s.w()));
  EXPECT_TRUE(s.w().roomSetup().backgrounds.front().visible);
  EXPECT_EQ(mask().singleClick, 0);
  s.h.frames(30);
  pressTwice(20);  // too slow: the second press opens a new window instead
  EXPECT_TRUE(shell::magnifiedViewOn(s.w()));
  EXPECT_EQ(mask().singleClick, 1);
  // Lets the window opened by the late press run out. Otherwise the first press of the next pair
  // would complete it and toggle the view too early.
  s.h.frames(30);
  pressTwice(5);
  EXPECT_FALSE(shell::magnifiedViewOn(s.w()));
  EXPECT_FALSE(s.w().roomSetup().backgrounds.front().visible);
  EXPECT_TRUE(s.w().roomSetup().views[0].visible);
}

TEST_F(CursorMask, PressesThatTheTableDoesNotCountNeverToggle) {
  // Only presses right of x 600 count here, so the pair at 500 is ignored and the pair at 700
  // toggles.
  shell::extensions().table.pressCountsForMagnifier = [](engine::World&, double x, double) { return x > 600; };
  s.startIn("room0");
  pressTwice(5);  // at x 500: over a tile of the hand, a seat or a button
  EXPECT_FALSE(shell::magnifiedViewOn(s.w()));
  s.h.frames(30);
  tap(700, 300);
  tap(700, 300);
  EXPECT_TRUE(shell::magnifiedViewOn(s.w()));
}

TEST_F(CursorMask, NoDoubleClickWhileLockedOrAwayFromTheTable) {
  s.startIn("room0");
  s.g().pauseEvents = 1;
  pressTwice(5);
  EXPECT_FALSE(shell::magnifiedViewOn(s.w()));
  // The lock is lifted before the room changes, so in room_rules only the room itself can stop the
  // double click.
  s.g().pauseEvents = 0;
  s.goTo("room_rules");
  pressTwice(5);
  EXPECT_EQ(mask().singleClick, 0);
}

// Panning measures the drag on the screen (the frame), whatever the magnified view shows under it.
TEST_F(CursorMask, PanningWaitsHalfASecondAndStaysWithinItsLimits) {
  s.startIn("room0");
  pressTwice(5);
  ASSERT_TRUE(shell::magnifiedViewOn(s.w()));
  ASSERT_EQ(mask().magMoveDelay, 1);
  s.h.pressFrame(500, 300);
  s.h.moveToFrame(400, 250);
  EXPECT_EQ(magnified().x, shell::kMagnifiedHomeX);  // still blocked
  s.h.releaseFrame(400, 250);
  s.h.frames(30);
  ASSERT_EQ(mask().magMoveDelay, 0);
  s.h.pressFrame(500, 300);
  // The view moves against the pointer, as if the table were pulled along: 5 left and 2 up on the
  // screen add 5 to x and 2 to y.
  s.h.moveToFrame(495, 298);
  EXPECT_EQ(magnified().x, shell::kMagnifiedHomeX + 5);
  EXPECT_EQ(magnified().y, shell::kMagnifiedHomeY + 2);
  // Even steps jump to x 1000 and odd ones to 0, while y is 600 on every third step and 0
  // otherwise. The swings far exceed small drags and push both axes towards their limits in
  // changing combinations.
  for (int i = 0; i < 200; ++i) s.h.moveToFrame(i % 2 ? 0 : 1000, i % 3 ? 0 : 600);
  EXPECT_GE(magnified().x, shell::kMagnifiedMinX);
  EXPECT_LE(magnified().x, shell::kMagnifiedMaxX);
  EXPECT_GE(magnified().y, shell::kMagnifiedMinY);
  EXPECT_LE(magnified().y, shell::kMagnifiedMaxY);
  // With the pointer pulled to the top left corner, the view must rest exactly on its largest x
  // and y, not merely somewhere within the range.
  s.h.moveToFrame(0, 0);
  s.h.frames(1);
  EXPECT_EQ(magnified().x, shell::kMagnifiedMaxX);
  EXPECT_EQ(magnified().y, shell::kMagnifiedMaxY);
  s.h.releaseFrame(0, 0);
  // Switching off by double click puts the view back home.
  s.h.frames(30);
  pressTwice(5);
  EXPECT_EQ(magnified().x, shell::kMagnifiedHomeX);
  EXPECT_EQ(magnified().y, shell::kMagnifiedHomeY);
}

TEST_F(CursorMask, AButtonStillHeldFromTheDoubleClickNeverPans) {
  s.startIn("room0");
  tap(500, 300);
  s.h.press(500, 300);  // the second press turns the view on and stays down
  ASSERT_TRUE(shell::magnifiedViewOn(s.w()));
  // 40 frames outlast the delay, so from here on only the missing fresh press keeps the view from
  // panning.
  s.h.frames(40);
  ASSERT_EQ(mask().magMoveDelay, 0);
  for (int i = 0; i < 10; ++i) s.h.moveTo(300, 200);
  EXPECT_EQ(magnified().x, shell::kMagnifiedHomeX);
  EXPECT_EQ(magnified().y, shell::kMagnifiedHomeY);
  s.h.release(300, 200);
}

TEST_F(CursorMask, ADragFromTheHandRowOrOfATileNeverPans) {
  bool dragging = false;
  shell::extensions().table.humanMovingTile = [&](engine::World&) { return dragging; };
  s.startIn("room0");
  pressTwice(5);
  s.h.frames(30);
  // The drag starts in the hand row at y 524 while dragging is still false, so the starting point
  // alone must block it.
  s.h.dragFrame(500, 524, 300, 300);
  EXPECT_EQ(magnified().x, shell::kMagnifiedHomeX);
  EXPECT_EQ(magnified().y, shell::kMagnifiedHomeY);
  dragging = true;
  // This drag starts at a point where panning is normally allowed, so only the humanMovingTile
  // hook can hold the view still.
  s.h.dragFrame(500, 300, 300, 200);
  EXPECT_EQ(magnified().x, shell::kMagnifiedHomeX);
}

TEST_F(CursorMask, ThePhoneBackKeyRunsBackOrClosesTheOpenDialog) {
  s.h.platform.kindNow = common::PlatformKind::Android;
  s.startIn("room_rules");
  s.h.key(engine::Key::PhoneBack);
  EXPECT_EQ(s.w().room(), "LandingRoom");
  EXPECT_TRUE(std::count(s.h.audio.started.begin(), s.h.audio.started.end(), "sound_btnClick1") == 1);

  shell::openQuestion(s.w(), "Really?");
  s.h.key(engine::Key::PhoneBack);
  s.h.frames(2);
  EXPECT_FALSE(shell::questionOpen(s.w()));
  EXPECT_EQ(s.g().pauseEvents, 0);

  shell::openMessage(s.w(), "Note");
  s.h.key(engine::Key::PhoneBack);
  s.h.frames(2);
  EXPECT_FALSE(shell::messageOpen(s.w()));

  s.g().pauseEvents = 1;  // locked with no dialog: nothing at all
  // Earlier key presses left their click sounds in the list, and without clearing it the check for
  // silence below could not pass.
  s.h.audio.started.clear();
  s.h.key(engine::Key::PhoneBack);
  s.h.frames(2);
  EXPECT_EQ(s.w().room(), "LandingRoom");
  EXPECT_TRUE(s.h.audio.started.empty());
}

TEST_F(CursorMask, ThePhoneBackKeyDoesNothingOnDesktopsOrDuringATransition) {
  s.startIn("room_rules");
  s.h.key(engine::Key::PhoneBack);
  s.h.frames(1);
  EXPECT_EQ(s.w().room(), "room_rules");

  ShellWorld phone;
  phone.h.platform.kindNow = common::PlatformKind::WindowsPhone;
  phone.startIn("room_rules");
  // Setting the global directly makes the key meet a transition without a real room change under
  // way, which would itself alter the room being checked.
  phone.g().CurrentTransition = static_cast<int>(common::TransitionKind::LeftRight);
  phone.h.key(engine::Key::PhoneBack);
  phone.h.frames(1);
  EXPECT_EQ(phone.w().room(), "room_rules");
}

TEST_F(CursorMask, EnteringTheTableDrawsALocationThatTheHighestRankHasUnlocked) {
  struct Case {
    int maxRank;
    int highestLocation;
  };
  for (const Case c : {Case{1, 2}, Case{6, 3}, Case{12, 4}}) {
    ShellWorld world;
    // A new ShellWorld has its own room list, so the fixture's room0 has to be registered again.
    world.h.rooms.add("room0", [](engine::RoomBuilder& b) { shell::addMagnifiedView(b.setup()); });
    world.startIn("gameStyleSelect");
    world.g().gameType = 1;
    world.g().randomLocation = 1;
    world.g().maxRankEarned = c.maxRank;
    // Six slots let a location from 1 to 5 serve as the index directly; slot 0 is not checked.
    std::vector<int> seen(6, 0);
    for (int run = 0; run < 60; ++run) {
      // The lock is set by hand on each run, so finding it at 0 on arrival proves that entering
      // the table released it.
      world.g().pauseEvents = 1;
      world.g().playSound = 0;
      shell::script_sndRewind(world.w());
      world.h.frames(2);
      ASSERT_TRUE(world.h.until([&] { return world.w().room() == "room0"; }, 3));
      EXPECT_EQ(world.g().pauseEvents, 0);
      ++seen[static_cast<std::size_t>(world.g().location)];
      // Lets the transition finish before going back, so the next run does not start in the middle
      // of it.
      world.h.until([&] { return !shell::transitionRunning(world.w()); }, 40);
      world.goTo("gameStyleSelect");
    }
    // Checks both directions: with rank 6, locations 1 to 3 must turn up within the 60 runs, and 4
    // and 5 must not turn up at all.
    for (int location = 1; location <= 5; ++location)
      EXPECT_EQ(seen[static_cast<std::size_t>(location)] > 0, location <= c.highestLocation)
          << "rank " << c.maxRank << " location " << location;
  }
}

TEST_F(CursorMask, RoomStartAndEndDuties) {
  s.startIn("room_rules");
  s.g().userName = "Ana";
  s.g().roomNext = 21;
  s.goTo("room4");
  EXPECT_EQ(s.g().userName, "");
  EXPECT_EQ(s.g().roomNext, -1);
  // Leaving the table drops the pending song change, so no match track starts in the menus.
  s.goTo("room0");
  s.g().playSound = 0;
  shell::script_radioEffect(s.w());
  s.goTo("gameStyleSelect");
  EXPECT_EQ(mask().alarmValue(obj_cursorMask::kNextSongTimer), -1);
}

TEST_F(CursorMask, PhonesLetGoOfTexturesWhenLeavingLargeScreens) {
  s.h.platform.kindNow = common::PlatformKind::Android;
  s.startIn("room0");
  // Counted from here because starting up may already have flushed; only the difference matters.
  const int before = s.h.renderer.flushes;
  s.goTo("room_rules");
  EXPECT_EQ(s.h.renderer.flushes, before + 1);
  s.goTo("LandingRoom");  // to the landing menu, not the tutorial
  EXPECT_EQ(s.h.renderer.flushes, before + 1);
}

TEST_F(CursorMask, TheRightPressTurnsTheTileUnderThePointerOnDesktops) {
  int turned = -1;
  bool inPlay = true;
  shell::extensions().table.matchInPlay = [&](engine::World&) { return inPlay; };
  // The hook answers 7 for a tile and 0 for none, so x 600 hits tile 7 and x 100 hits nothing.
  shell::extensions().table.tileUnderPointer = [](engine::World&, double x, double) { return x > 500 ? 7 : 0; };
  shell::extensions().table.flipTile = [&](engine::World&, int tile) { turned = tile; };
  s.startIn("room0");
  s.h.rightPress(600, 300);
  EXPECT_EQ(turned, 7);
  EXPECT_EQ(s.h.audio.started.back(), "sound_switchDom");
  EXPECT_EQ(mask().thisDom, 7);
  s.h.moveTo(100, 300);  // off the tile: it stays remembered
  EXPECT_EQ(mask().thisDom, 7);

  // The two refusals are tried one at a time: first locked with the match in play, then unlocked
  // with no match in play. turned stays -1 only if neither press reaches flipTile.
  turned = -1;
  s.g().pauseEvents = 1;
  s.h.rightPress(600, 300);
  s.g().pauseEvents = 0;
  inPlay = false;
  s.h.rightPress(600, 300);
  EXPECT_EQ(turned, -1);
}

TEST_F(CursorMask, F1SwitchesFullScreenOnDesktopsOnly) {
  s.startIn("room_rules");
  s.h.key(engine::Key::F1);
  EXPECT_TRUE(s.h.platform.fullscreen);
  s.h.platform.kindNow = common::PlatformKind::Android;
  // Full screen is already on, so a key that still worked here would switch it off and fail the
  // check.
  s.h.key(engine::Key::F1);
  EXPECT_TRUE(s.h.platform.fullscreen);
}

TEST_F(CursorMask, TheCharacterListIsAskedForOnceTheThreeSlotsHaveRegistered) {
  int requests = 0;
  shell::extensions().requestCharacterList = [&](engine::World&) { ++requests; };
  s.startIn("room4");
  s.g().gameType = 2;
  // The count of three and the alarm are set by hand in place of real slots. When the alarm fires,
  // one request must go out and the count return to 0, ready for the next list.
  mask().getCharacters = 3;
  mask().setAlarm(obj_cursorMask::kCharacterListTimer, 2);
  s.h.frames(2);
  // This hook lies outside the table group that TearDown clears and captures a local, so it is
  // reset here, before the checks.
  shell::extensions().requestCharacterList = nullptr;
  EXPECT_EQ(requests, 1);
  EXPECT_EQ(mask().getCharacters, 0);
}

}  // namespace
