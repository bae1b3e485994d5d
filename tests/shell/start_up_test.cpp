/*
 * Follows a run from its first room to the menus and checks what each stage leaves in GlobalState,
 * in the room and in the harness's audio, renderer and platform. Platform kind and shader support
 * are set before the start, because start-up decides on the transition controller from them.
 * Option values are set after it, because start-up overwrites them. Where a room's own set-up
 * object or start step is under test, the room is registered again with it, in place of the empty
 * one that ShellWorld supplies.
 */
#include <gtest/gtest.h>

#include "shell/cursor_mask.h"
#include "shell/room_start_steps.h"
#include "shell/splash.h"
#include "shell/start_up.h"
#include "shell/texture_setup.h"
#include "shell/transition.h"
#include "shell_world.h"

namespace {

using shell_testing::ShellWorld;

TEST(StartUp, SetsEveryDefaultCreatesThePersistentObjectsAndRemovesItself) {
  ShellWorld s;
  s.g().playSound = 0;  // whatever was there before the run, start-up sets its own values
  s.g().pauseEvents = 1;
  s.h.start("SplashRoom");
  // A reference to the live state and not a copy. With sound off and events paused beforehand, the
  // values 1 and 0 found below must have been written by start-up itself.
  const common::GlobalState& g = s.g();
  EXPECT_FALSE(s.w().exists<shell::objGameStart>());
  EXPECT_EQ(s.w().count<shell::obj_cursorMask>(), 1);
  EXPECT_EQ(s.w().count<shell::oTransitionController>(), 1);
  EXPECT_EQ(g.shaderEnabled, 1);
  EXPECT_EQ(g.StartTransition, 0);
  // Both transition fields start at 0, while the room and surface fields start at -1.
  EXPECT_EQ(g.CurrentTransition, 0);
  EXPECT_EQ(g.NewRoom, -1);
  EXPECT_EQ(g.TransitionSurf, -1);
  EXPECT_EQ(g.roomNext, -1);
  EXPECT_EQ(g.playSound, 1);
  EXPECT_EQ(g.playVoice, 1);
  EXPECT_EQ(g.playMusic, 1);
  EXPECT_EQ(g.musicPlaying, 0);
  EXPECT_EQ(g.server_version, "1.0.1");
  EXPECT_EQ(g.randomLocation, 0);
  EXPECT_EQ(g.gameDifficulty, 1);
  EXPECT_EQ(g.gameType, 0);
  EXPECT_EQ(g.teamPlay, 0);
  EXPECT_EQ(g.tileSet, 1);
  EXPECT_EQ(g.pauseEvents, 0);
  // Rank, nationality and tile set count from 1, so their starting value is 1 and not 0.
  EXPECT_EQ(g.maxRankEarned, 1);
  EXPECT_EQ(g.nationality, 1);
  EXPECT_TRUE(g.listsCreated);
}

TEST(StartUp, WithoutWorkingShadersOrOnWindowsPhoneThereIsNoTransitionController) {
  struct Case {
    common::PlatformKind kind;
    bool shadersCompile;
  };
  // Each case has one obstacle only: Linux with shaders that fail, and Windows Phone with shaders
  // that compile. Either is enough to leave shaderEnabled at 0 and the controller out.
  for (const Case c : {Case{common::PlatformKind::Linux, false}, Case{common::PlatformKind::WindowsPhone, true}}) {
    ShellWorld s;
    s.h.platform.kindNow = c.kind;
    s.h.renderer.shaders = c.shadersCompile;
    s.h.start("SplashRoom");
    EXPECT_EQ(s.g().shaderEnabled, 0);
    EXPECT_FALSE(s.w().exists<shell::oTransitionController>());
  }
}

TEST(StartUp, PhonesKeepTheScreenLitUntilTheGameEnds) {
  ShellWorld s;
  s.h.platform.kindNow = common::PlatformKind::Android;
  s.h.start("SplashRoom");
  EXPECT_FALSE(s.h.platform.powerSave);
  s.w().game_end();
  // Power saving has to be back as soon as game_end returns, as no further frame is run.
  EXPECT_TRUE(s.h.platform.powerSave);
}

TEST(StartUp, TheSplashHoldsTwoSecondsThenFadesToTheTitle) {
  ShellWorld s;
  s.h.start("SplashRoom");
  // After two seconds' worth of frames the splash room must still be up, with its fade already
  // begun. The title then has 25 more frames to appear.
  s.h.frames(2 * common::kFrameRate);
  ASSERT_EQ(s.w().room(), "SplashRoom");
  const auto* splash = s.w().findFirst<shell::oCompanySplash>();
  ASSERT_NE(splash, nullptr);
  EXPECT_TRUE(splash->fading);
  EXPECT_TRUE(s.h.until([&] { return s.w().room() == "MainScreen"; }, 25));
  // The persistent objects came along, and the title's fallback set-up left them alone.
  EXPECT_EQ(s.w().count<shell::obj_cursorMask>(), 1);
  EXPECT_EQ(s.w().count<shell::oTransitionController>(), 1);
}

TEST(StartUp, ARunThatBeginsOnTheTitleSetsItselfUpAndStartsTheMenuMusic) {
  ShellWorld s;
  s.h.start("MainScreen");
  EXPECT_EQ(s.w().count<shell::obj_cursorMask>(), 1);
  // A run that skips the splash works without shaders, where one that begins there has them
  // enabled.
  EXPECT_EQ(s.g().shaderEnabled, 0);
  EXPECT_EQ(s.g().musicPlaying, 1);
  EXPECT_TRUE(s.h.audio.isSoundPlaying("Menus"));
  EXPECT_TRUE(s.g().listsCreated);
}

TEST(StartUp, TheTitleStartButtonOpensTheLandingMenuAtOnce) {
  ShellWorld s;
  s.startIn("MainScreen");
  s.h.click(372 + 140, 420 + 42);
  // No frames are awaited after the click, so the room must change within it. The count of 0 below
  // shows that no picture of the old screen was copied for a transition.
  EXPECT_EQ(s.w().room(), "LandingRoom");
  EXPECT_EQ(s.h.renderer.frameCopies, 0);
}

// Entering the game-type screen clears the account and the character and keeps the options.
TEST(StartUp, EnteringTheGameTypeScreenResetsOnlyTheAccountCharacterAndMatchValues) {
  ShellWorld s;
  // Registers the screen with the set-up object that does the resetting, and this must happen
  // before the game enters the room.
  s.h.rooms.add("gameTypeSelect", [](engine::RoomBuilder& b) { b.place<shell::obj_textureSetup>(0, 0); });
  s.startIn("LandingRoom");
  common::GlobalState& g = s.g();
  // Every field gets a value other than the one expected after a reset, so a field that was passed
  // over would show.
  g.loginName = "ana@example.org";
  g.pwd = "secret";
  g.userName = "Ana";
  g.charCreate = 2;
  g.rank = 7;
  g.maxRankEarned = 9;
  g.servCond = 3;
  g.gameType = 2;
  g.gameStyle = 4;
  g.location = 3;
  g.tileSet = 5;
  g.nationality = 17;
  g.pauseEvents = 1;
  g.turn = 2;
  g.playSix = g.playPose = g.blockedGame = 1;
  g.TopXPos = 300;
  g.rotateChk = 2;
  // The options are also moved off their start-up values, sound from 1 to 0 and difficulty from 1
  // to 2 for instance. A reset that reached them would therefore be noticed.
  g.playSound = 0;
  g.playVoice = 0;
  g.playMusic = 0;
  g.gameDifficulty = 2;
  g.randomLocation = 1;
  g.teamPlay = 1;
  s.goTo("gameTypeSelect");

  EXPECT_EQ(g.loginName, "");
  EXPECT_EQ(g.pwd, "");
  EXPECT_EQ(g.userName, "");
  EXPECT_EQ(g.charCreate, 0);
  EXPECT_EQ(g.rank, 0);
  EXPECT_EQ(g.maxRankEarned, 1);
  EXPECT_EQ(g.servCond, 0);
  EXPECT_EQ(g.gameType, 0);
  EXPECT_EQ(g.gameStyle, 0);
  EXPECT_EQ(g.location, 1);
  EXPECT_EQ(g.tileSet, 1);
  EXPECT_EQ(g.nationality, 1);
  EXPECT_EQ(g.pauseEvents, 0);
  EXPECT_EQ(g.turn, 0);
  // The three match flags are checked by their sum, which starts at 3 and must come down to 0.
  EXPECT_EQ(g.playSix + g.playPose + g.blockedGame, 0);
  EXPECT_EQ(g.TopXPos, 0);
  EXPECT_EQ(g.rotateChk, 0);

  EXPECT_EQ(g.playSound, 0);
  EXPECT_EQ(g.playVoice, 0);
  EXPECT_EQ(g.playMusic, 0);
  EXPECT_EQ(g.gameDifficulty, 2);
  EXPECT_EQ(g.randomLocation, 1);
  EXPECT_EQ(g.teamPlay, 1);
  // The set-up object does its work on entry and then removes itself.
  EXPECT_FALSE(s.w().exists<shell::obj_textureSetup>());
}

TEST(StartUp, TheWarmUpDrawsTheRoomsPicturesOnce) {
  ShellWorld s;
  s.h.rooms.add("room_rules", [](engine::RoomBuilder& b) { b.place<shell::obj_textureSetup>(0, 0); });
  s.startIn("room_rules");
  // The whole list is compared, so a picture warmed twice, or in another order, fails the test.
  EXPECT_EQ(s.h.renderer.warmed, (std::vector<std::string>{"bg_menu", "spr_mask32"}));
}

TEST(StartUp, WithMusicOnTheLandingMenuStartsTheMenuTrackAndTheWelcomeStaysSilent) {
  ShellWorld s;
  s.startIn("LandingRoom");
  EXPECT_TRUE(s.h.audio.isSoundPlaying("Menus"));
  EXPECT_FALSE(s.h.audio.isSoundPlaying("vo_welcome1"));
}

TEST(StartUp, WithMusicOffTheLandingMenuWelcomesThePlayer) {
  ShellWorld s;
  s.h.start("SplashRoom");
  // Set between the start and the landing menu: start-up would turn music on again if this came
  // earlier, and the menu would already have chosen its sound if it came later.
  s.g().playMusic = 0;
  s.goTo("LandingRoom");
  EXPECT_TRUE(s.h.audio.isSoundPlaying("vo_welcome1"));
  EXPECT_EQ(s.g().musicPlaying, 0);
}

TEST(StartUp, TheCharacterRoomsStartSteps) {
  ShellWorld s;
  // The third argument is the step that runs when the room is entered. Going to room4 twice runs
  // it twice, each time with a different game type.
  s.h.rooms.add("room4", [](engine::RoomBuilder&) {}, shell::room4Start);
  s.h.rooms.add("avatar_select", [](engine::RoomBuilder&) {}, shell::avatar_selectStart);
  s.startIn("LandingRoom");
  s.g().gameType = 1;
  s.goTo("room4");
  // The unpaused case comes first, so the 1 found after the second entry must come from that
  // entry.
  EXPECT_EQ(s.g().pauseEvents, 0);
  s.g().gameType = 2;  // online, input waits for the server's character list
  s.goTo("room4");
  EXPECT_EQ(s.g().pauseEvents, 1);
  s.g().nationality = 30;
  s.goTo("avatar_select");
  EXPECT_EQ(s.g().nationality, 1);
}

}  // namespace
