#pragma once
// Where the picture of a frame can differ from the last one's, found by comparing the two frames'
// draw lists call by call: the boxes of every call that changed, before and after, in the target's
// pixels. Only that part of the window needs painting again, over what it still shows.

#include <optional>

#include "backend/sfml/draw_list.h"
#include "backend/sfml/letterbox.h"

namespace sfml {

struct PixelBox {
  int left = 0, top = 0, right = 0, bottom = 0;  // right and bottom excluded
  bool empty() const { return right <= left || bottom <= top; }
  constexpr bool operator==(const PixelBox&) const = default;
};

// The frame, `frameWidth` by `frameHeight` units, lands on `area` of the target. Empty when the
// pictures are the same; nullopt when they may differ anywhere: the clear colour or a view changed,
// calls came or went, or a text changed (its box is only known once it is typeset).
std::optional<PixelBox> damage(const DrawList& before, const DrawList& now, const Rect& area, int frameWidth, int frameHeight);

}  // namespace sfml
