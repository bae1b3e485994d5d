#include <gtest/gtest.h>

#include <string>

#include "shell/option_pages.h"
#include "shell/room_numbers.h"
#include "shell/transition.h"
#include "shell_world.h"

namespace {

using shell_testing::ShellWorld;

// The two screens whose pages turn by a swipe anywhere.
constexpr const char* kSwipedRooms[] = {"room_options", "room_rules"};

ShellWorld& enter(ShellWorld& s, const std::string& room) {
  s.startIn("gameStyleSelect");
  s.g().gameType = static_cast<int>(common::GameType::SinglePlayer);
  s.goTo(room);
  s.h.frames(1);
  return s;
}

// A press made on the screen before, held across the change and let go far to the right, is no swipe:
// the screen opens on its first page.
TEST(PageSwipe, AReleaseWhosePressCameBeforeTheScreenTurnsNoPage) {
  for (const char* room : kSwipedRooms) {
    SCOPED_TRACE(room);
    ShellWorld s;
    s.startIn("gameStyleSelect");
    s.g().gameType = static_cast<int>(common::GameType::SinglePlayer);
    s.h.press(100, 300);
    s.goTo(room);
    s.h.audio.started.clear();
    s.h.release(700, 300);
    EXPECT_EQ(shell::selectedPageTab(s.w()), 1);
    EXPECT_TRUE(s.h.audio.started.empty()) << "no page-turn sound either";

    s.h.press(700, 300);
    s.h.release(500, 300);
    EXPECT_EQ(shell::selectedPageTab(s.w()), 2) << "the next press starts a swipe as ever";
  }
}

// Tabs answer under the modal lock but wait out a transition; the swipe answers under both.
TEST(PageSwipe, TabsWaitOutATransitionWhileTheSwipeAnswersWhatever) {
  struct Case {
    bool locked;
    bool transition;
    int afterTab;    // pressing tab 3 from tab 1
    int afterSwipe;  // then swiping on to the next page
  };
  const Case cases[] = {{false, false, 3, 4}, {true, false, 3, 4}, {false, true, 1, 2}, {true, true, 1, 2}};
  for (const char* room : kSwipedRooms) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(room) + (c.locked ? ", locked" : "") + (c.transition ? ", in a transition" : ""));
      ShellWorld s;
      enter(s, room);
      if (c.locked) s.g().pauseEvents = 1;
      if (c.transition) {
        shell::goToRoom(s.w(), shell::TransitionSlot::LeftRight, shell::roomNumber(room));
        s.h.frames(1);
        ASSERT_TRUE(shell::transitionRunning(s.w()));
      }
      const auto* tab = s.w().findFirst<shell::obj_rule3>();
      ASSERT_NE(tab, nullptr);
      s.h.click(tab->x + 10, tab->y + 10);
      EXPECT_EQ(shell::selectedPageTab(s.w()), c.afterTab);
      s.h.press(600, 300);
      s.h.release(450, 300);
      EXPECT_EQ(shell::selectedPageTab(s.w()), c.afterSwipe);
    }
  }
}

}  // namespace
