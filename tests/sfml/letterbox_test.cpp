#include "backend/sfml/letterbox.h"

#include <gtest/gtest.h>

namespace {

using sfml::FramePoint;
using sfml::Rect;

struct FitCase {
  double windowWidth, windowHeight;
  Rect expected;
};

TEST(Letterbox, FitsTheFrameCentredWithBarsWhereTheShapesDiffer) {
  const FitCase cases[] = {
      {1024, 640, {0, 0, 1024, 640}},        // the design size: no scaling
      {1280, 800, {0, 0, 1280, 800}},        // same shape, larger
      {1920, 1080, {96, 0, 1728, 1080}},     // wider: bars left and right
      {1024, 768, {0, 64, 1024, 640}},       // taller: bars above and below
      {512, 2000, {0, 840, 512, 320}},       // a narrow window shrinks the frame
      {0, 0, {0, 0, 0, 0}},                  // minimised
  };
  for (const FitCase& c : cases)
    EXPECT_EQ(sfml::letterbox(c.windowWidth, c.windowHeight, 1024, 640), c.expected)
        << c.windowWidth << "x" << c.windowHeight;
}

struct PointCase {
  double windowX, windowY;
  FramePoint expected;
};

TEST(Letterbox, WindowPixelsBecomeFrameCoordinates) {
  const Rect box = sfml::letterbox(1920, 1080, 1024, 640);  // scale 1.6875, bars 96 wide
  const PointCase cases[] = {
      {96, 0, {0, 0}},              // the frame's top left corner
      {1824, 1080, {1024, 640}},    // its bottom right corner
      {960, 540, {512, 320}},       // the centre stays the centre
      {48, 540, {-48 / 1.6875, 320}},  // on the left bar: outside the frame, so nothing is hit
  };
  for (const PointCase& c : cases) {
    const FramePoint p = sfml::windowToFrame(box, 1024, 640, c.windowX, c.windowY);
    EXPECT_NEAR(p.x, c.expected.x, 1e-9) << c.windowX << "," << c.windowY;
    EXPECT_NEAR(p.y, c.expected.y, 1e-9) << c.windowX << "," << c.windowY;
  }
}

TEST(Letterbox, AMinimisedWindowMapsEveryPointToTheOrigin) {
  EXPECT_EQ(sfml::windowToFrame(sfml::letterbox(0, 0, 1024, 640), 1024, 640, 10, 10), (FramePoint{0, 0}));
}

}  // namespace
