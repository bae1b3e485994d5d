#pragma once
// Where the game's window opens: the largest size of the frame's shape that fits the usable part of
// the desktop (the screen less the panels a desktop keeps for itself), with room for the frame that
// a window manager draws around it, and centred there.

#include "backend/sfml/letterbox.h"

namespace sfml {

// What a window manager adds around the window's own area, in pixels.
struct Decorations {
  int left = 0, right = 0, top = 0, bottom = 0;
};

struct WindowPlace {
  int x = 0, y = 0;           // the top left corner of the window with its decorations
  int width = 0, height = 0;  // the window's own area
  constexpr bool operator==(const WindowPlace&) const = default;
};

WindowPlace windowPlace(const Rect& usable, int frameWidth, int frameHeight, Decorations decorations);

}  // namespace sfml
