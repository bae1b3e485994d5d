#pragma once
// The table's captions by point size: the larger sizes are set in the display face, the smaller in the
// body face, each scaled to the size asked for.

#include <string_view>

#include "engine/fonts.h"
#include "engine/renderer.h"

namespace table {

inline engine::TextDraw popText(int size, std::string_view text, double x, double y) {
  engine::TextDraw t;
  t.font = size >= 23 ? engine::fonts::kDisplay : engine::fonts::kBody;
  t.scale = double(size) / engine::fonts::baseSize(t.font);
  t.text = text;
  t.x = x;
  t.y = y;
  return t;
}

}  // namespace table
