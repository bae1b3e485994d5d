#include "backend/sfml/window_place.h"

#include <algorithm>
#include <cmath>

namespace sfml {

WindowPlace windowPlace(const Rect& usable, int frameWidth, int frameHeight, Decorations decorations) {
  const int aroundX = decorations.left + decorations.right, aroundY = decorations.top + decorations.bottom;
  // Whole pixels, rounded down so that the window never grows past the room it was given.
  const Rect inside = letterbox(std::max(1.0, usable.width - aroundX), std::max(1.0, usable.height - aroundY),
                                frameWidth, frameHeight);
  WindowPlace place;
  place.width = std::max(1, static_cast<int>(std::floor(inside.width)));
  place.height = std::max(1, static_cast<int>(std::floor(inside.height)));
  place.x = static_cast<int>(std::lround(usable.x + (usable.width - place.width - aroundX) / 2));
  place.y = static_cast<int>(std::lround(usable.y + (usable.height - place.height - aroundY) / 2));
  return place;
}

}  // namespace sfml
