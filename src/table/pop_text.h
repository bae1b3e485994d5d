#pragma once
// The table's captions by point size: the larger sizes are set in the display face, the smaller in the
// body face, each scaled to the size asked for.

#include <string_view>

#include "engine/fonts.h"
#include "engine/renderer.h"

namespace table {

constexpr std::string_view popFace(int size) { return size >= 23 ? engine::fonts::kDisplay : engine::fonts::kBody; }

inline engine::TextDraw popText(int size, std::string_view text, double x, double y) {
  engine::TextDraw t;
  t.font = popFace(size);
  t.scale = double(size) / engine::fonts::baseSize(t.font);
  t.text = text;
  t.x = x;
  t.y = y;
  return t;
}

}  // namespace table
