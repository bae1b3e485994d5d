#include <gtest/gtest.h>

#include "support/harness.h"

namespace {

// The pointer is taken in the room through the view drawn on top where it is in the frame.
TEST(PointerView, MapsThroughTheTopmostVisibleViewWhosePortHoldsIt) {
  struct Case {
    const char* what;
    bool second;
    engine::View secondView;
    double frameX, frameY;
    double roomX, roomY;
  };
  const engine::View fills{true, 100, 100, 512, 320, 0, 0, 1024, 640};
  const engine::View corner{true, 100, 100, 256, 160, 512, 320, 512, 320};
  const Case cases[] = {
      {"view 1 hidden", false, fills, 512, 320, 512, 320},
      {"view 1 over the whole frame", true, fills, 512, 320, 356, 260},
      {"inside view 1's corner port", true, corner, 768, 480, 228, 180},
      {"beside view 1's corner port", true, corner, 50, 50, 50, 50},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testing_support::Harness h(false);
    h.rooms.add("a", [&](engine::RoomBuilder& b) {
      engine::RoomSetup& setup = b.setup();
      setup.viewsEnabled = true;
      setup.views[0] = engine::View{true, 0, 0, 1024, 640, 0, 0, 1024, 640};
      setup.views[1] = c.secondView;
      setup.views[1].visible = c.second;
    });
    h.start("a");
    h.moveToFrame(c.frameX, c.frameY);
    EXPECT_DOUBLE_EQ(h.world->input.pointerX(), c.roomX);
    EXPECT_DOUBLE_EQ(h.world->input.pointerY(), c.roomY);
    // And back: the room point is seen where the pointer was.
    const engine::FramePoint seen = engine::framePointOf(h.world->roomSetup(), c.roomX, c.roomY);
    EXPECT_DOUBLE_EQ(seen.x, c.frameX);
    EXPECT_DOUBLE_EQ(seen.y, c.frameY);
  }
}

}  // namespace
