#pragma once
// The game's window: opened at the largest size of the frame's shape that fits the usable desktop,
// centred on it (or exactly at the frame's size, for tools that want the frame pixel for pixel),
// resizable, and switchable to full screen and back to where it was. It knows where the frame lands
// in it and turns window pixels into frame coordinates.

#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/RenderWindow.hpp>
#include <memory>
#include <optional>
#include <string>

#include "backend/sfml/letterbox.h"
#include "backend/sfml/window_place.h"

namespace sfml {

// The design canvas: the frame's size unless the game resizes it.
inline constexpr int kFrameWidth = 1024;
inline constexpr int kFrameHeight = 640;

// Whether a window can be opened at all.
bool displayAvailable();

enum class WindowSize { FitDesktop, Frame };

class Display {
 public:
  // Throws std::runtime_error when there is no display to open a window on.
  Display(std::string title, WindowSize size);

  sf::RenderWindow& window() { return window_; }
  void toggleFullscreen();
  bool fullscreen() const { return fullscreen_; }
  // After the window changed size: drawing follows its new pixels.
  void resized();
  void setFrameSize(int width, int height) { frameWidth_ = width, frameHeight_ = height, ++changes_; }
  // After the window was covered, or may have been: what it showed may be gone.
  void uncovered() { ++changes_; }
  // Counts every change to the window that calls for its picture to be painted again.
  long changes() const { return changes_; }
  Rect frameArea() const;
  // The whole screen as it shows now, the window where it stands among the rest (24-bit screens).
  sf::Image wholeScreen() const;
  FramePoint toFrame(int windowX, int windowY) const;

 private:
  void open();
  WindowPlace firstPlace() const;

  // Held for as long as the window lives, so the display never sees its last client leave between
  // our check and SFML's own connection: it would reset and refuse SFML, which then aborts.
  std::shared_ptr<void> connection_;
  std::string title_;
  sf::RenderWindow window_;
  WindowSize size_;
  bool fullscreen_ = false;
  std::optional<WindowPlace> windowed_;  // the window as it was before full screen
  int frameWidth_ = kFrameWidth, frameHeight_ = kFrameHeight;
  long changes_ = 0;
};

}  // namespace sfml
