/*
 * Checks when shell buttons act, using subclasses that only count their actions. A Button acts on
 * release, usually one that follows a press on it, whereas a PressButton acts on the press.
 * ButtonChecks selects which conditions each variant obeys and whether it clicks; the tests set
 * pauseEvents and CurrentTransition to trigger them.
 */
#include <gtest/gtest.h>

#include "shell/button.h"
#include "shell_world.h"

namespace {

using shell_testing::ShellWorld;

struct CountingButton : shell::Button {
  explicit CountingButton(shell::ButtonChecks checks) : shell::Button(checks) {}
  int acted = 0;
  // Gives the button its clickable area: placed at 100, 100 it is hit at 120, 120 and missed at
  // 400, 400.
  void create() override { mask = shell_testing::kButtonArea; }
  void act() override { ++acted; }
};

struct CountingSwitch : shell::PressButton {
  using PressButton::PressButton;
  int acted = 0;
  void create() override { mask = shell_testing::kButtonArea; }
  void act() override { ++acted; }
};

// Each variant's answer to a click while locked, while a transition runs, and on a release that was
// not preceded by a press on it.
TEST(Buttons, EachVariantKeepsOnlyTheChecksItNames) {
  struct Case {
    const char* name;
    shell::ButtonChecks checks;
    bool actsLocked, actsInTransition, actsUnarmed, clicks;
  };
  // Checks left unnamed stay on. The variant without the armed check acts during a transition
  // although its transition check is on: that check only stops the press from arming, while the
  // lock also holds back the release.
  const Case cases[] = {
      {"idiom", {}, false, false, false, true},
      {"no transition check", {.transition = false}, false, true, false, true},
      {"no click", {.click = false}, false, false, false, false},
      {"acts on any release", {.armed = false}, false, true, true, true},
      {"start button", {.lock = false, .transition = false, .click = true, .armed = false}, true, true, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ShellWorld s;
    s.startIn("room_rules");
    auto& b = s.w().instance_create<CountingButton>(100, 100, c.checks);
    s.h.audio.started.clear();
    s.h.click(120, 120);
    EXPECT_EQ(b.acted, 1);
    EXPECT_EQ(!s.h.audio.started.empty(), c.clicks);

    s.g().pauseEvents = 1;
    s.h.click(120, 120);
    // The count still includes the first click, so 2 means the locked click acted and 1 that it
    // was refused.
    EXPECT_EQ(b.acted, c.actsLocked ? 2 : 1);
    s.g().pauseEvents = 0;
    b.acted = 0;

    s.g().CurrentTransition = 2;
    s.h.click(120, 120);
    s.g().CurrentTransition = 0;
    EXPECT_EQ(b.acted, c.actsInTransition ? 1 : 0);
    b.acted = 0;

    // Pressed outside and released on the button, so it was never armed.
    s.h.press(400, 400);
    s.h.release(120, 120);
    EXPECT_EQ(b.acted, c.actsUnarmed ? 1 : 0);
    EXPECT_EQ(static_cast<int>(b.image_index), 0);
  }
}

TEST(Buttons, TheIdiomShowsThePressedFrameUntilAReleaseAnywhere) {
  ShellWorld s;
  s.startIn("room_rules");
  auto& b = s.w().instance_create<CountingButton>(100, 100, shell::ButtonChecks{});
  s.h.press(120, 120);
  EXPECT_EQ(static_cast<int>(b.image_index), 1);
  EXPECT_EQ(b.IsClicked, 1);
  s.h.release(500, 500);
  EXPECT_EQ(static_cast<int>(b.image_index), 0);
  EXPECT_EQ(b.IsClicked, 0);
  EXPECT_EQ(b.acted, 0);
}

TEST(Buttons, SwitchesActOnThePressItself) {
  ShellWorld s;
  s.startIn("room_rules");
  // Built with PressButton's own defaults, which make no click and ignore a running transition;
  // the page tab asks for both. The lock stops the option switch all the same.
  auto& optionSwitch = s.w().instance_create<CountingSwitch>(100, 100);
  auto& pageTab = s.w().instance_create<CountingSwitch>(
      300, 100, shell::ButtonChecks{.lock = true, .transition = true, .click = true, .armed = false});
  s.h.audio.started.clear();
  s.h.press(120, 120);
  EXPECT_EQ(optionSwitch.acted, 1);
  EXPECT_TRUE(s.h.audio.started.empty());
  s.h.release(120, 120);
  s.h.press(320, 120);
  EXPECT_EQ(pageTab.acted, 1);
  EXPECT_EQ(s.h.audio.started.size(), 1u);
  s.h.release(320, 120);
  s.g().CurrentTransition = 2;
  s.h.press(320, 120);
  s.h.press(120, 120);
  EXPECT_EQ(pageTab.acted, 1);
  EXPECT_EQ(optionSwitch.acted, 2);
  s.g().pauseEvents = 1;
  s.h.press(120, 120);
  EXPECT_EQ(optionSwitch.acted, 2);
}

}  // namespace
