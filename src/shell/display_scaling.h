#pragma once
// Fits the game's views and its whole-screen frame to the display, at every room start.

namespace engine {
class World;
}

namespace shell {

inline constexpr int kDesignWidth = 1024;
inline constexpr int kDesignHeight = 640;
inline constexpr int kPhoneBaseWidth = 960;

struct DisplayFit {
  bool wide;  // view 0 shows 1024 wide from x 0 and both views are drawn 1024 wide
  int frameWidth, frameHeight;
  bool operator==(const DisplayFit&) const = default;
};

// The fit on phones and tablets for a display of w by h pixels.
DisplayFit mobileFit(int w, int h);

void scr_MobileResize(engine::World& world);
void scr_NonMobileResize(engine::World& world);
// The scaling of the platform kind: phones and tablets, desktops, or neither.
void fitToDisplay(engine::World& world);

}  // namespace shell
