/*
 * Works the screen where a game style is chosen, by tabs, swipes and the play button. The selected
 * tab decides which play button stands, and pressing that button stores the style, locks input and
 * begins the change to the table. The fixture enters the screen in single play, and the tests read
 * the selection from the tabs themselves. Two conditions block input differently here: the modal
 * lock stops tabs and swipes, while a running transition stops the play button but not the tabs.
 */
#include <gtest/gtest.h>

#include "shell/style_select.h"
#include "shell/transition.h"
#include "shell_world.h"

namespace {

using common::GameStyle;
using shell_testing::ShellWorld;

class StyleSelect : public ::testing::Test {
 protected:
  ShellWorld s;
  void SetUp() override {
    s.startIn("gameTypeSelect");
    s.g().gameType = static_cast<int>(common::GameType::SinglePlayer);
    s.goTo("gameStyleSelect");
    s.h.frames(2);
  }
  // Asks each tab whether it is selected and returns its index, counted from 0, or -1 when none
  // is.
  int selected() {
    int index = -1;
    s.w().forEach<shell::obj_gsParent>([&](shell::obj_gsParent& t) {
      if (t.selected()) index = t.index;
    });
    return index;
  }
  // Looks the button up by its base class, so it finds the one for whichever style is selected.
  // Call it again after a page turn, since another style brings another button.
  shell::obj_gameStyleParent* playButton() { return s.w().findFirst<shell::obj_gameStyleParent>(); }
  void swipe(double dx) {
    s.h.press(500, 300);
    s.h.release(500 + dx, 300);
  }
};

TEST_F(StyleSelect, EveryEntryStartsAtQuickGameWithItsPlayButton) {
  EXPECT_EQ(selected(), 0);
  EXPECT_EQ(s.w().count<shell::obj_gameStyleParent>(), 1);
  EXPECT_NE(s.w().findFirst<shell::obj_quickMatchBtn>(), nullptr);
}

TEST_F(StyleSelect, SwipesTurnPagesOnlyBeyondTheThresholdAndWrapAround) {
  struct Case {
    double dx;
    int expected;
  };
  // Each swipe continues from where the previous left the selection.
  const Case cases[] = {{-100, 0}, {100, 0}, {-101, 1}, {101, 0}, {101, 4}, {-101, 0}};
  for (const Case& c : cases) {
    swipe(c.dx);
    EXPECT_EQ(selected(), c.expected) << "swipe " << c.dx;
    // The lookup below takes the first button it finds, so its index says something only when
    // there is exactly one.
    ASSERT_EQ(s.w().count<shell::obj_gameStyleParent>(), 1);
    EXPECT_EQ(playButton()->index, c.expected);
  }
}

TEST_F(StyleSelect, PressingTheSelectedTabClicksButKeepsThePlayButton) {
  // An unchanged id shows that the button was kept and not replaced by an equal one. The options
  // screen differs here, as its lit tab rebuilds the page.
  const engine::InstanceId before = playButton()->id;
  auto* tab = s.w().findFirst<shell::obj_gs1>();
  s.h.audio.started.clear();
  s.h.click(tab->x + 10, tab->y + 10);
  EXPECT_EQ(playButton()->id, before);
  EXPECT_FALSE(s.h.audio.started.empty()) << "the click plays";

  auto* tavrin = s.w().findFirst<shell::obj_gs2>();
  s.h.click(tavrin->x + 10, tavrin->y + 10);
  EXPECT_EQ(selected(), 1);
  EXPECT_NE(s.w().findFirst<shell::obj_tavrinBtn>(), nullptr);
}

TEST_F(StyleSelect, TabsAndSwipesIgnoreInputWhileLocked) {
  s.g().pauseEvents = 1;
  auto* tab = s.w().findFirst<shell::obj_gs3>();
  s.h.click(tab->x + 10, tab->y + 10);
  swipe(-300);
  EXPECT_EQ(selected(), 0);
}

TEST_F(StyleSelect, QuickGamePlaysCutThroatAndEntersTheTableAfterTheRewind) {
  // Partners is switched on first, so the 0 found after the press shows that Quick Game turned it
  // off.
  s.g().teamPlay = 1;
  auto* play = playButton();
  s.h.click(play->x, play->y);
  EXPECT_EQ(s.g().gameStyle, static_cast<int>(GameStyle::QuickGame));
  EXPECT_EQ(s.g().teamPlay, 0);
  // Input is locked from the press until the table is reached, where it must be open again.
  EXPECT_EQ(s.g().pauseEvents, 1);
  EXPECT_EQ(s.g().roomNext, static_cast<int>(common::RoomNumber::room0));
  EXPECT_TRUE(s.h.until([&] { return s.w().room() == "room0"; }, 600));
  EXPECT_EQ(s.g().pauseEvents, 0);
}

TEST_F(StyleSelect, PartnersKeepTheirChoiceInOtherStylesAndChangeTheTavrinPage) {
  s.g().teamPlay = 1;
  swipe(-101);
  s.h.frames(1);
  EXPECT_TRUE(s.h.renderer.wrote("Your team must win six games"));
  auto* play = playButton();
  s.h.click(play->x, play->y);
  EXPECT_EQ(s.g().gameStyle, static_cast<int>(GameStyle::Tavrin));
  EXPECT_EQ(s.g().teamPlay, 1);
}

}  // namespace

namespace {

TEST_F(StyleSelect, TabsAnswerDuringATransitionButThePlayButtonWaitsForItsEnd) {
  // The transition leads to the same room, so the screen's tabs and play button are there to be
  // pressed while it runs.
  shell::goToRoom(s.w(), shell::TransitionSlot::LeftRight, common::RoomNumber::gameStyleSelect);
  s.h.frames(1);
  ASSERT_TRUE(shell::transitionRunning(s.w()));
  auto* tab = s.w().findFirst<shell::obj_gs3>();
  s.h.click(tab->x + 10, tab->y + 10);
  EXPECT_EQ(selected(), 2);
  auto* play = playButton();
  s.h.click(play->x, play->y);
  // Checked again after the click, because a refusal proves nothing if the transition had ended in
  // the meantime.
  ASSERT_TRUE(shell::transitionRunning(s.w()));
  EXPECT_EQ(s.g().gameStyle, 0);
  EXPECT_EQ(s.g().pauseEvents, 0);
}

TEST_F(StyleSelect, AReleaseWhosePressCameBeforeTheScreenTurnsNoPage) {
  s.goTo("LandingRoom");
  s.h.press(100, 300);
  s.goTo("gameStyleSelect");  // held across the change, as with a quick second click on the way here
  // The pointer has moved 600 pixels to the right, which would turn from 0 to 4 if the earlier
  // press counted.
  s.h.release(700, 300);
  EXPECT_EQ(selected(), 0);
  swipe(-101);
  EXPECT_EQ(selected(), 1) << "a swipe made here still turns the page";
}

TEST(StyleSelectOptions, TheOptionsButtonStandsInSinglePlayAndOnlineOnlyInTheLobby) {
  struct Case {
    const char* room;
    int gameType;
    bool stands;
  };
  const Case cases[] = {{"gameStyleSelect", 1, true},
                        {"gameStyleSelect", 2, false},
                        {"room_mplayLobby", 2, true},
                        {"gameStyleSelect", 0, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.room) + " in game type " + std::to_string(c.gameType));
    ShellWorld s;
    s.startIn("gameTypeSelect");
    s.g().gameType = c.gameType;
    s.goTo(c.room);
    // The button is created away from its place at 0, 0, so the position checked below must be one
    // it takes by itself.
    auto& button = s.w().instance_create<shell::obj_optionsBtn>(0, 0);
    s.h.frames(1);
    ASSERT_EQ(s.w().exists<shell::obj_optionsBtn>(), c.stands);
    // Where the button does not stand it has been removed, so the reference must not be read any
    // more.
    if (!c.stands) continue;
    EXPECT_EQ(button.x, 768);
    EXPECT_EQ(button.y, 304);
  }
}

}  // namespace
