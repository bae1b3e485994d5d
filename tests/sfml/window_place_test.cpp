/*
 * Checks windowPlace, which fits a 1024 by 640 frame, scaled up or down at its own shape, into the
 * usable desktop. One test compares exact placements; the other sweeps many desktop sizes and
 * checks only the rules that hold for each. The returned position is the outer corner of the
 * decorated window, while the returned width and height exclude the decorations.
 */
#include "backend/sfml/window_place.h"

#include <gtest/gtest.h>

namespace {

using sfml::Decorations;
using sfml::Rect;
using sfml::WindowPlace;

TEST(WindowPlace, TheLargestFrameShapeInTheUsableDesktopCentredWithRoomForTheDecorations) {
  struct Case {
    const char* what;
    Rect usable;
    Decorations around;
    WindowPlace expected;
  };
  const Case cases[] = {
      {"a small screen without a window manager", {0, 0, 800, 600}, {}, {0, 50, 800, 500}},
      {"a screen of the frame's shape", {0, 0, 1280, 800}, {}, {0, 0, 1280, 800}},
      {"a wide screen", {0, 0, 1920, 1080}, {}, {96, 0, 1728, 1080}},
      {"a panel along the top", {0, 32, 1366, 736}, {}, {95, 32, 1177, 736}},
      {"a title bar and borders", {0, 0, 1024, 768}, {8, 8, 40, 8}, {0, 45, 1008, 630}},
      {"a screen smaller than the frame", {0, 0, 640, 480}, {}, {0, 40, 640, 400}},
      {"a panel along the left", {64, 0, 1216, 1024}, {}, {64, 132, 1216, 760}},
  };
  // Title bar case: the borders leave 1024 - 16 = 1008 across, and 1008 / 1.6 = 630 down. With 48
  // of decorations that makes 678 of 768, and half of the remaining 90 gives y = 45.
  for (const Case& c : cases) EXPECT_EQ(sfml::windowPlace(c.usable, 1024, 640, c.around), c.expected) << c.what;
}

TEST(WindowPlace, TheWindowAndItsDecorationsNeverLeaveTheUsableDesktop) {
  const Decorations around{5, 7, 31, 3};
  for (int width = 300; width <= 2600; width += 97)
    for (int height = 200; height <= 1600; height += 83) {
      const Rect usable{13, 29, double(width), double(height)};
      const WindowPlace p = sfml::windowPlace(usable, 1024, 640, around);
      EXPECT_GE(p.x, usable.x);
      EXPECT_GE(p.y, usable.y);
      EXPECT_LE(p.x + around.left + p.width + around.right, usable.x + usable.width) << width << "x" << height;
      EXPECT_LE(p.y + around.top + p.height + around.bottom, usable.y + usable.height) << width << "x" << height;
      // As large as fits: one side, or the other, meets the edges within a pixel.
      const bool filled = p.width + around.left + around.right >= width - 1 || p.height + around.top + around.bottom >= height - 1;
      EXPECT_TRUE(filled) << width << "x" << height;
      // Whole-pixel sizes can't keep the ratio exactly, hence the tolerance.
      EXPECT_NEAR(double(p.width) / p.height, 1.6, 0.01) << width << "x" << height;
    }
}

}  // namespace
