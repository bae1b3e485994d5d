#include <gtest/gtest.h>

#include "characters/character_screens.h"
#include "shell/button.h"
#include "shell/front_end.h"
#include "shell/style_select.h"
#include "shell/title_screen.h"
#include "shell/transition.h"
#include "table/match_end.h"
#include "tools/sim/table_sim.h"

namespace {

using characters_testing::CharacterScreens;
using characters_testing::kCreateButton;
using characters_testing::kSlotCentres;

// A person's whole first session: from the splash through a new character and a Quick Game to the
// results and back to the style choice, every step by pointer and keyboard.
class SinglePlayJourney : public ::testing::Test, public CharacterScreens {
 protected:
  // Waits for the room to be entered and its transition to have blended away, as a player waits
  // before the next press.
  bool settlesIn(const std::string& room, int limit = 600) {
    return h.until([&] { return world.room() == room && !shell::transitionRunning(world); }, limit);
  }
  template <class T>
  void clickCentreOf() {
    const T* button = world.findFirst<T>();
    ASSERT_NE(button, nullptr);
    const engine::Box box = button->boundingBox();
    h.click((box.left + box.right) / 2, (box.top + box.bottom) / 2);
  }
};

TEST_F(SinglePlayJourney, FromTheSplashToTheResultsOfAQuickGameAndBackToTheStyles) {
  h.start("SplashRoom");
  ASSERT_TRUE(settlesIn("MainScreen", 400));
  clickCentreOf<shell::obj_startGameBtn>();
  ASSERT_TRUE(settlesIn("LandingRoom"));
  clickCentreOf<shell::BtnPlay>();
  ASSERT_TRUE(settlesIn("room4"));

  click(kSlotCentres[0]);
  ASSERT_TRUE(settlesIn("avatar_select"));
  typeName("Ayo");
  click(kCreateButton);
  ASSERT_TRUE(settlesIn("room4"));
  EXPECT_NE(savedText().find("name=\"Ayo\""), std::string::npos) << savedText();

  click(kSlotCentres[0]);
  ASSERT_TRUE(settlesIn("gameStyleSelect"));
  EXPECT_EQ(world.globals.userName, "Ayo");
  clickCentreOf<shell::obj_quickMatchBtn>();
  ASSERT_TRUE(settlesIn("room0"));

  sim::LocalPlayer player(world, 7, common::GameStyle::QuickGame);
  const bool reachedResults = h.until(
      [&] {
        player.beforeFrame();
        return world.room() == "game_results";
      },
      40'000);
  ASSERT_TRUE(reachedResults);
  ASSERT_TRUE(settlesIn("game_results"));
  EXPECT_FALSE(world.globals.resultss.empty());

  clickCentreOf<table::obj_contBtn>();
  ASSERT_TRUE(settlesIn("gameStyleSelect"));
  EXPECT_TRUE(world.globals.resultss.empty());
}

}  // namespace
