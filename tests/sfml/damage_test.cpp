/*
 * Checks sfml::damage, which compares the draw lists of two frames and answers with the pixel box
 * in which they differ. An empty box means nothing changed; nullopt means the change gets no box,
 * as for an added call, a new text, a moved view or another clear colour.
 */
#include "backend/sfml/damage.h"

#include <gtest/gtest.h>

namespace {

using sfml::DrawList;
using sfml::PixelBox;
using sfml::Rect;

sfml::RectCall box(double x1, double y1, double x2, double y2) { return {x1, y1, x2, y2, engine::kWhite, 1, false}; }

// The other fields keep their defaults, so two of these calls differ in their string alone.
sfml::TextCall text(std::string said) {
  sfml::TextCall call;
  call.text = std::move(said);
  return call;
}

DrawList listOf(std::vector<sfml::DrawCall> calls) { return DrawList{engine::kBlack, std::move(calls)}; }

TEST(Damage, TheBoxesOfWhatChangedBeforeAndAfterInTargetPixels) {
  const Rect frame{0, 0, 1024, 640};
  const Rect scaled{0, 80, 1280, 800};  // the frame at 1.25, below a bar
  // Shows the 100 x 100 area at (100, 100) in a 200 x 200 port at (500, 300), so x lands on 500 +
  // 2 * (x - 100): 120..140 becomes 540..580.
  const sfml::ViewCall magnified{{true, 100, 100, 100, 100, 500, 300, 200, 200}};
  struct Case {
    const char* what;
    DrawList before, now;
    Rect area;
    std::optional<PixelBox> expected;
  };
  // An expected box joins the old and new outlines, adds 2 pixels a side and rounds outwards: at
  // scale 1.25 a left edge of 10 gives 12.5 - 2 = 10.5, so 10. Clipping to the port comes before
  // the margin, so 1100 is cut to 700 and ends at 702. Edges stop at 0.
  const Case cases[] = {
      {"nothing changed", listOf({box(10, 10, 20, 20)}), listOf({box(10, 10, 20, 20)}), frame, PixelBox{}},
      {"a box moved", listOf({box(10, 10, 20, 20)}), listOf({box(50, 10, 60, 30)}), frame, PixelBox{8, 8, 62, 32}},
      {"scaled and shifted by the bar", listOf({box(10, 10, 20, 20)}), listOf({box(10, 10, 20, 40)}), scaled,
       PixelBox{10, 90, 27, 132}},
      {"under a magnifying view", listOf({magnified, box(120, 120, 130, 130)}), listOf({magnified, box(120, 120, 140, 130)}),
       frame, PixelBox{538, 338, 582, 362}},
      {"clipped to the view's port", listOf({magnified, box(150, 150, 400, 160)}),
       listOf({magnified, box(150, 150, 400, 170)}), frame, PixelBox{598, 398, 702, 442}},
      {"back to the whole frame after the view", listOf({magnified, sfml::WholeFrameCall{}, box(0, 0, 10, 10)}),
       listOf({magnified, sfml::WholeFrameCall{}, box(0, 0, 10, 12)}), frame, PixelBox{0, 0, 12, 14}},
      {"a call more", listOf({box(10, 10, 20, 20)}), listOf({box(10, 10, 20, 20), box(0, 0, 1, 1)}), frame, std::nullopt},
      {"a text changed", listOf({text("Turn: Player 2")}), listOf({text("Turn: Player 3")}),
       frame, std::nullopt},
      {"a view moved", listOf({magnified}), listOf({sfml::ViewCall{{true, 110, 100, 100, 100, 500, 300, 200, 200}}}), frame,
       std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(sfml::damage(c.before, c.now, c.area, 1024, 640), c.expected) << c.what;

  // The calls are equal here, so the clear colour alone has to turn the result into nullopt.
  DrawList otherClear = listOf({box(10, 10, 20, 20)});
  otherClear.clear = engine::kWhite;
  EXPECT_EQ(sfml::damage(listOf({box(10, 10, 20, 20)}), otherClear, frame, 1024, 640), std::nullopt) << "the clear colour";
}

}  // namespace
