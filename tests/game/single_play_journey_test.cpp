/*
 * Walks a first session from the splash through a quick game and back to the style choice. The
 * driver steps the harness frame by frame and hands over room names; the callback collects them
 * and checks the state while a room is up.
 */
#include <gtest/gtest.h>

#include <vector>

#include "support/harness.h"
#include "tools/journey/journey.h"

namespace {

TEST(SinglePlayJourney, FromTheSplashToTheResultsOfAQuickGameAndBackToTheStyles) {
  testing_support::Harness h;
  h.start("SplashRoom");
  std::vector<std::string> screens;
  bool savedBeforePlay = false;
  journey::Driver driver{[&] { h.frames(1); },
                         [&](const std::string& room) {
                           screens.push_back(room);
                           // The name is pushed first, so the list holds 6 entries at the first
                           // style screen and 9 at the second; the limit keeps these checks to the
                           // one before the match.
                           if (room == "gameStyleSelect" && screens.size() < 8) {
                             const auto saved = h.world->files.read("savedata.ini");
                             savedBeforePlay = saved.has_value() && !saved->empty();
                             EXPECT_EQ(h.g().userName, "Ayo");
                           }
                           if (room == "game_results") {
                             EXPECT_FALSE(h.g().resultss.empty());
                           }
                         }};
  const journey::Outcome outcome = journey::walkFirstSession(*h.world, driver, "Ayo");
  ASSERT_TRUE(outcome.finished) << "stuck in " << outcome.stuckIn;
  EXPECT_EQ(screens, (std::vector<std::string>{"MainScreen", "LandingRoom", "room4", "avatar_select", "room4",
                                               "gameStyleSelect", "room0", "game_results", "gameStyleSelect"}));
  EXPECT_TRUE(savedBeforePlay) << "the new character was written before the match";
  EXPECT_TRUE(h.g().resultss.empty()) << "leaving the results forgets them";
}

}  // namespace
