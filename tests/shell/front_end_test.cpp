/*
 * Clicks through the menus in a simulated shell and checks which room, game type, dialog, link or
 * sound follows, then plays the credits and a firework frame by frame. Menu tests press a button
 * with clickOn and, where a room change should follow, wait with settledIn until the new room is
 * reached and its transition is over. The credits tests share a fixture that measures how long the
 * credits last; the other tests build a ShellWorld of their own.
 */
#include <gtest/gtest.h>

#include "engine/particles.h"
#include "shell/back_action.h"
#include "shell/credits.h"
#include "shell/dialogs.h"
#include "shell/front_end.h"
#include "shell/transition.h"
#include "shell_world.h"

namespace {

using common::PlatformKind;
using shell_testing::ShellWorld;

// Finds the first T in the room and clicks the middle of its bounding box, since x and y need not
// lie at the centre of a button.
template <class T>
void clickOn(ShellWorld& s) {
  T* button = s.w().findFirst<T>();
  // A failed ASSERT returns only from this helper, so the calling test carries on with its next
  // line.
  ASSERT_NE(button, nullptr);
  const engine::Box box = button->boundingBox();
  s.h.click((box.left + box.right) / 2, (box.top + box.bottom) / 2);
}

bool settledIn(ShellWorld& s, const std::string& room) {
  // The room name can already match while the transition is still running, so both conditions must
  // hold. The result is false if that does not happen within the limit of 200.
  return s.h.until([&] { return s.w().room() == room && !shell::transitionRunning(s.w()); }, 200);
}

TEST(LandingMenu, ExitButtonOnDesktopsAndMusicButtonOnPhones) {
  struct Case {
    PlatformKind kind;
    bool exit, music;
  };
  // Windows8 goes with the phones: it gets the music button and no exit button.
  const Case cases[] = {{PlatformKind::Linux, true, false},    {PlatformKind::Windows, true, false},
                        {PlatformKind::MacOs, true, false},    {PlatformKind::Android, false, true},
                        {PlatformKind::Ios, false, true},      {PlatformKind::WindowsPhone, false, true},
                        {PlatformKind::Windows8, false, true}};
  for (const Case& c : cases) {
    ShellWorld s;
    s.h.platform.kindNow = c.kind;
    s.startIn("LandingRoom");
    EXPECT_EQ(s.w().exists<shell::oLandingExit>(), c.exit) << static_cast<int>(c.kind);
    EXPECT_EQ(s.w().exists<shell::BtnMainScreenMusic>(), c.music) << static_cast<int>(c.kind);
  }
}

TEST(LandingMenu, PlayChoosesSinglePlayAndOpensTheSlots) {
  ShellWorld s;
  s.startIn("LandingRoom");
  clickOn<shell::BtnPlay>(s);
  // The type is set by the click itself, before the room change has finished.
  EXPECT_EQ(s.g().gameType, 1);
  EXPECT_TRUE(settledIn(s, "room4"));
}

TEST(LandingMenu, ExitAsksAndYesEndsTheGame) {
  ShellWorld s;
  s.startIn("LandingRoom");
  clickOn<shell::oLandingExit>(s);
  EXPECT_EQ(s.g().pauseEvents, 1);
  ASSERT_TRUE(s.w().exists<shell::oConfirmActionPanel>());
  EXPECT_EQ(s.w().findFirst<shell::oConfirmActionPanel>()->caption, "Exit Game?");
  clickOn<shell::oYesBtn>(s);
  s.h.frames(3);
  EXPECT_TRUE(s.w().ended());
}

TEST(LandingMenu, MusicSwitchStopsAndRestartsTheMenuTrack) {
  ShellWorld s;
  // The music button exists only on phone kinds, so the kind must be set before the room is built.
  s.h.platform.kindNow = PlatformKind::Android;
  s.startIn("LandingRoom");
  ASSERT_TRUE(s.h.audio.isSoundPlaying("Menus"));
  clickOn<shell::BtnMainScreenMusic>(s);

  EXPECT_EQ(s.g().playMusic, 0);
  EXPECT_FALSE(s.h.audio.isSoundPlaying("Menus"));
  clickOn<shell::BtnMainScreenMusic>(s);
  EXPECT_EQ(s.g().playMusic, 1);
  EXPECT_TRUE(s.h.audio.isSoundPlaying("Menus"));
}

TEST(GameType, PressOnOneReleaseOnTheOtherGoesNowhereAndDropsTheType) {
  ShellWorld s;
  s.startIn("gameTypeSelect");
  auto* single = s.w().findFirst<shell::obj_spSelect>();
  auto* online = s.w().findFirst<shell::obj_mpSelect>();
  // The type is chosen on the press, not on the release. The offset of 20 puts the pointer inside
  // the button.
  s.h.press(single->x + 20, single->y + 20);
  EXPECT_EQ(s.g().gameType, 1);
  s.h.release(online->x + 20, online->y + 20);
  // Gives a room change time to show if the release had wrongly started one; the release must also
  // take the chosen type back to 0.
  s.h.frames(40);
  EXPECT_EQ(s.g().gameType, 0);
  EXPECT_EQ(s.w().room(), "gameTypeSelect");
}

TEST(GameType, SinglePlayLeadsToTheSlotsAndOnlinePlayToTheAccountChoice) {
  ShellWorld s;
  s.startIn("gameTypeSelect");
  clickOn<shell::obj_mpSelect>(s);
  EXPECT_TRUE(settledIn(s, "room_createOrLogin"));
  EXPECT_EQ(s.g().gameType, 2);
  shell::script_backBtnPressed(s.w());
  EXPECT_TRUE(settledIn(s, "gameTypeSelect"));
  // gameType is still 2 from the online choice, so the 1 checked below proves that the new press
  // replaced it.
  clickOn<shell::obj_spSelect>(s);
  EXPECT_TRUE(settledIn(s, "room4"));
  EXPECT_EQ(s.g().gameType, 1);
}

TEST(Links, OpenTheirAddressesInTheBrowser) {
  ShellWorld s;
  s.startIn("LandingRoom");
  clickOn<shell::obj_website>(s);
  clickOn<shell::obj_policy>(s);
  clickOn<shell::obj_follow>(s);
  ASSERT_EQ(s.h.platform.opened.size(), 3u);
  // The first address is compared whole, the other two by a fixed part only, so the rest of them
  // may vary. The order is that of the clicks.
  EXPECT_EQ(s.h.platform.opened[0], shell::productPageAddress());
  EXPECT_NE(s.h.platform.opened[1].find("tavrin-privacy-policy.php"), std::string::npos);
  EXPECT_NE(s.h.platform.opened[2].find("intent/user?user_id="), std::string::npos);
}

class Credits : public ::testing::Test {
 protected:
  ShellWorld s;
  int framesToLeave() {
    s.goTo("Credits");
    int n = 0;
    // The cap keeps a credits room that never ends from hanging the test.
    while (s.w().room() == "Credits" && n < 20000) {
      s.h.frames(1);
      ++n;
    }
    return n;
  }
};

TEST_F(Credits, WithMusicOffReturnAsSoonAsTheTextHasScrolledOff) {
  s.startIn("LandingRoom");
  s.g().playMusic = 0;
  const int withoutMusic = framesToLeave();
  s.g().playMusic = 1;
  const int withMusic = framesToLeave();
  // The scroll takes equally long in both runs and cancels out, so the difference is just the five
  // seconds of music fade, whatever the length of the text.
  EXPECT_EQ(withMusic - withoutMusic, 5 * common::kFrameRate);
  EXPECT_EQ(s.w().room(), "LandingRoom");
}

TEST_F(Credits, APressWhileScrollingLeavesAtOnce) {
  s.startIn("LandingRoom");
  s.goTo("Credits");
  s.h.frames(10);
  s.h.click(500, 300);
  // No frames are run after the click, so the room must change at once, without a transition to
  // wait for.
  EXPECT_EQ(s.w().room(), "LandingRoom");
}

TEST_F(Credits, OnceTheMusicFadesAPressNoLongerCutsTheFadeShort) {
  s.startIn("LandingRoom");
  s.goTo("Credits");
  const auto& credits = *s.w().findFirst<shell::obj_creditsInfo>();
  // ending turns true when the fade starts, so the click below falls inside the fade and must be
  // ignored.
  ASSERT_TRUE(s.h.until([&] { return credits.ending; }, 20000));
  s.h.click(500, 300);
  EXPECT_EQ(s.w().room(), "Credits");
  EXPECT_EQ(s.g().musicPlaying, 1) << "the faded track plays on, silent, until the fade is over";
  // The fade lasts five seconds, so the room must be left within that many frames.
  EXPECT_TRUE(s.h.until([&] { return s.w().room() == "LandingRoom"; }, 5 * common::kFrameRate));
}

TEST(Firework, BurstsSparksThatLeaveSmokeAndClearsAwayAfterFiveSeconds) {
  ShellWorld s;
  s.startIn("LandingRoom");
  s.w().instance_create<shell::obj_DnD_Firework>(300, 300);
  s.h.frames(2);
  ASSERT_TRUE(s.w().exists<engine::ParticleSystem>());
  EXPECT_GE(s.w().findFirst<engine::ParticleSystem>()->particles().size(), 50u);
  // Together with the two frames above this passes the five seconds, by which time the firework
  // must have removed its particle system as well as itself.
  s.h.frames(5 * common::kFrameRate);
  EXPECT_FALSE(s.w().exists<shell::obj_DnD_Firework>());
  EXPECT_FALSE(s.w().exists<engine::ParticleSystem>());
}

}  // namespace
