/*
 * Draws one frame of a room under four view setups and checks which view number the world reports
 * to an instance. A watcher placed in the room notes the number in draw and drawGui, and the test
 * reads both back.
 */
#include <gtest/gtest.h>

#include <vector>

#include "support/harness.h"

namespace {

struct ViewWatcher : engine::Instance {
  std::vector<int> drawnIn;
  // Starts at -1, so a drawGui that is not called fails the check for 0.
  int afterDrawing = -1;
  void draw() override { drawnIn.push_back(world().view_current()); }
  void drawGui() override { afterDrawing = world().view_current(); }
};

TEST(ViewCurrent, NamesEachVisibleViewWhileItIsDrawnAndZeroOutsideIt) {
  struct Case {
    bool views;
    bool first, second;
    std::vector<int> drawnIn;
  };
  // The last row shows the second view alone: its number is 1.
  const Case cases[] = {{false, false, false, {0}}, {true, true, false, {0}}, {true, true, true, {0, 1}},
                        {true, false, true, {1}}};
  for (const Case& c : cases) {
    testing_support::Harness h(false);
    h.rooms.add("a", [&](engine::RoomBuilder& b) {
      engine::RoomSetup& setup = b.setup();
      setup.viewsEnabled = c.views;
      setup.views[0] = engine::View{c.first, 0, 0, 1024, 640, 0, 0, 1024, 640};
      setup.views[1] = engine::View{c.second, 100, 100, 512, 320, 0, 0, 1024, 640};
      b.place<ViewWatcher>(0, 0);
    });
    h.start("a");
    h.frames(1);
    const ViewWatcher& watcher = *h.world->findFirst<ViewWatcher>();
    EXPECT_EQ(watcher.drawnIn, c.drawnIn);
    EXPECT_EQ(watcher.afterDrawing, 0);
  }
}

}  // namespace
