#pragma once
// One frame's drawing, kept call by call with everything it names copied, so that the frame can be
// painted on whichever surface needs it, as often as it is needed, and told apart from the last one.

#include <string>
#include <variant>
#include <vector>

#include "engine/renderer.h"

namespace sfml {

struct SpriteCall {
  std::string sprite;
  int frame = 0;
  double x = 0, y = 0, xscale = 1, yscale = 1, angle = 0;
  engine::Colour tint;
  double alpha = 1;
  bool operator==(const SpriteCall&) const = default;
};

struct TextCall {
  std::string font, text;
  double x = 0, y = 0;
  engine::HAlign halign = engine::HAlign::Left;
  engine::VAlign valign = engine::VAlign::Top;
  engine::Colour colour;
  double alpha = 1, scale = 1, lineWidth = -1;
  bool operator==(const TextCall&) const = default;
};

struct RectCall {
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  engine::Colour colour;
  double alpha = 1;
  bool outline = false;
  bool operator==(const RectCall&) const = default;
};

struct BackgroundCall {
  std::string sprite;
  double x = 0, y = 0, width = 0, height = 0;
  bool operator==(const BackgroundCall&) const = default;
};

// What follows is drawn through a view of the room.
struct ViewCall {
  engine::View view;
  bool operator==(const ViewCall&) const = default;
};

// What follows is drawn in frame units over the whole frame.
struct WholeFrameCall {
  bool operator==(const WholeFrameCall&) const = default;
};

using DrawCall = std::variant<SpriteCall, TextCall, RectCall, BackgroundCall, ViewCall, WholeFrameCall>;

struct DrawList {
  engine::Colour clear;
  std::vector<DrawCall> calls;
  bool operator==(const DrawList&) const = default;
};

SpriteCall recorded(const engine::SpriteDraw& d);
TextCall recorded(const engine::TextDraw& d);
// The call as the text painter takes it; it refers to the call's own strings.
engine::TextDraw asDrawn(const TextCall& t);

}  // namespace sfml
