#include "backend/sfml/display.h"

#include <X11/Xlib.h>

#include <SFML/Window/VideoMode.hpp>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <thread>
#include <stdexcept>
#include <utility>

namespace sfml {
namespace {

// 1280 by 800 when it fits in nine tenths of the desktop, else the largest size of the frame's shape
// that does.
sf::VideoMode windowedMode() {
  const sf::VideoMode desktop = sf::VideoMode::getDesktopMode();
  const double room = 0.9;
  const double scale = std::min({1.25, desktop.width * room / kFrameWidth, desktop.height * room / kFrameHeight});
  return sf::VideoMode(static_cast<unsigned>(kFrameWidth * scale), static_cast<unsigned>(kFrameHeight * scale));
}

// A display that has just lost its last client resets and refuses connections for a moment, so an
// opening that fails is tried again briefly.
std::shared_ptr<void> openConnection() {
  for (int attempt = 0; attempt < 10; ++attempt) {
    if (::Display* display = XOpenDisplay(nullptr))
      return std::shared_ptr<void>(display, [](void* d) { XCloseDisplay(static_cast<::Display*>(d)); });
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return nullptr;
}

// SFML aborts the program when it finds no X display, as early as the window's construction; a plain
// message is kinder.
std::shared_ptr<void> requireConnection() {
  std::shared_ptr<void> connection = openConnection();
  if (!connection) {
    const char* name = std::getenv("DISPLAY");
    throw std::runtime_error(std::string("cannot open the graphical display ") + (name && *name ? name : "(DISPLAY is not set)") +
                             "; run the game on a desktop or under xvfb-run");
  }
  return connection;
}

}  // namespace

bool displayAvailable() { return openConnection() != nullptr; }

Display::Display(std::string title, WindowSize size)
    : connection_(requireConnection()), title_(std::move(title)), size_(size) {
  open();
}

void Display::open() {
  if (fullscreen_) window_.create(sf::VideoMode::getDesktopMode(), sf::String::fromUtf8(title_.begin(), title_.end()), sf::Style::Fullscreen);
  else if (size_ == WindowSize::Frame) window_.create(sf::VideoMode(kFrameWidth, kFrameHeight), sf::String::fromUtf8(title_.begin(), title_.end()), sf::Style::Default);
  else window_.create(windowedMode(), sf::String::fromUtf8(title_.begin(), title_.end()), sf::Style::Default);
  // No vertical sync (SFML's default): the game paces its own frames.
  window_.setKeyRepeatEnabled(true);
  resized();
}

void Display::toggleFullscreen() {
  fullscreen_ = !fullscreen_;
  open();
}

void Display::resized() {
  const sf::Vector2u size = window_.getSize();
  window_.setView(sf::View(sf::FloatRect(0, 0, static_cast<float>(size.x), static_cast<float>(size.y))));
}

Rect Display::frameArea() const {
  const sf::Vector2u size = window_.getSize();
  return letterbox(size.x, size.y, frameWidth_, frameHeight_);
}

FramePoint Display::toFrame(int windowX, int windowY) const {
  return windowToFrame(frameArea(), frameWidth_, frameHeight_, windowX, windowY);
}

}  // namespace sfml
