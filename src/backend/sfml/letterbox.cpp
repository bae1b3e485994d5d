/*
 * Fits the frame into the window and maps window points back through the same rectangle.
 */
#include "backend/sfml/letterbox.h"

#include <algorithm>

namespace sfml {

Rect letterbox(double windowWidth, double windowHeight, double frameWidth, double frameHeight) {
  if (windowWidth <= 0 || windowHeight <= 0 || frameWidth <= 0 || frameHeight <= 0) return {};
  // The tighter side decides: 1024 by 640 in 1920 by 1080 gives min(1.875, 1.6875), so 1728 by
  // 1080 with bars 96 wide at left and right.
  const double scale = std::min(windowWidth / frameWidth, windowHeight / frameHeight);
  const double width = frameWidth * scale, height = frameHeight * scale;
  return {(windowWidth - width) / 2, (windowHeight - height) / 2, width, height};
}

FramePoint windowToFrame(const Rect& box, double frameWidth, double frameHeight, double windowX, double windowY) {
  if (box.width <= 0 || box.height <= 0) return {};
  return {(windowX - box.x) * frameWidth / box.width, (windowY - box.y) * frameHeight / box.height};
}

}  // namespace sfml
