#pragma once
// Where the game's frame lands in a window of any size: scaled to fit, centred, with bars on the
// sides that do not match its shape. Pointer positions go the other way, into frame coordinates.

namespace sfml {

struct Rect {
  double x = 0, y = 0, width = 0, height = 0;
  constexpr bool operator==(const Rect&) const = default;
};

struct FramePoint {
  double x = 0, y = 0;
  constexpr bool operator==(const FramePoint&) const = default;
};

// The largest rectangle of the frame's shape that fits the window, centred in it.
Rect letterbox(double windowWidth, double windowHeight, double frameWidth, double frameHeight);

// A window pixel in frame coordinates. Points on the bars fall outside 0 to the frame's size, so a
// press there touches nothing in the game.
FramePoint windowToFrame(const Rect& box, double frameWidth, double frameHeight, double windowX, double windowY);

}  // namespace sfml
