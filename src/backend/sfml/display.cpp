#include "backend/sfml/display.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <SFML/Window/VideoMode.hpp>
#include <algorithm>
#include <optional>
#include <vector>
#include <chrono>
#include <cstdlib>
#include <thread>
#include <stdexcept>
#include <utility>

namespace sfml {
namespace {

// What a window manager's title bar and borders take, guessed: their size is only known once the
// window is on the screen.
constexpr Decorations kManagedDecorations{8, 8, 40, 8};

std::optional<std::vector<long>> rootProperty(::Display* display, const char* name) {
  const Atom property = XInternAtom(display, name, True);
  if (property == None) return std::nullopt;
  Atom type = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  if (XGetWindowProperty(display, DefaultRootWindow(display), property, 0, 64, False, AnyPropertyType, &type, &format,
                         &count, &after, &data) != Success || !data) return std::nullopt;
  std::vector<long> values;
  // Xlib hands 32-bit properties over as longs.
  if (format == 32) values.assign(reinterpret_cast<long*>(data), reinterpret_cast<long*>(data) + count);
  XFree(data);
  return values;
}

// A window manager announces itself on the root window; without one nothing frames the window.
bool windowManagerRunning(::Display* display) {
  const auto check = rootProperty(display, "_NET_SUPPORTING_WM_CHECK");
  return check && !check->empty() && check->front() != 0;
}

// The desktop less its panels, as the window manager publishes it for the current desktop; the whole
// screen when none does.
Rect usableDesktop(::Display* display) {
  const sf::VideoMode screen = sf::VideoMode::getDesktopMode();
  const Rect whole{0, 0, static_cast<double>(screen.width), static_cast<double>(screen.height)};
  const auto areas = rootProperty(display, "_NET_WORKAREA");
  if (!areas || areas->size() < 4) return whole;
  const auto current = rootProperty(display, "_NET_CURRENT_DESKTOP");
  std::size_t desktop = current && !current->empty() ? static_cast<std::size_t>(std::max(0L, current->front())) : 0;
  if (4 * desktop + 4 > areas->size()) desktop = 0;
  const long* a = areas->data() + 4 * desktop;
  // Kept on the screen: a work area over several monitors may reach past the one SFML reports.
  const double left = std::clamp<double>(a[0], 0, whole.width), top = std::clamp<double>(a[1], 0, whole.height);
  const double right = std::clamp<double>(a[0] + a[2], left, whole.width);
  const double bottom = std::clamp<double>(a[1] + a[3], top, whole.height);
  if (right - left < 1 || bottom - top < 1) return whole;
  return {left, top, right - left, bottom - top};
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

WindowPlace Display::firstPlace() const {
  ::Display* display = static_cast<::Display*>(connection_.get());
  const Rect usable = usableDesktop(display);
  const Decorations around = windowManagerRunning(display) ? kManagedDecorations : Decorations{};
  WindowPlace place = windowPlace(usable, kFrameWidth, kFrameHeight, around);
  if (size_ == WindowSize::Frame) {
    // Pixel for pixel, centred as far as the screen allows.
    place = {place.x + (place.width - kFrameWidth) / 2, place.y + (place.height - kFrameHeight) / 2, kFrameWidth, kFrameHeight};
    place.x = std::max(place.x, static_cast<int>(usable.x)), place.y = std::max(place.y, static_cast<int>(usable.y));
  }
  return place;
}

void Display::open() {
  const sf::String title = sf::String::fromUtf8(title_.begin(), title_.end());
  if (fullscreen_) {
    window_.create(sf::VideoMode::getDesktopMode(), title, sf::Style::Fullscreen);
  } else {
    // Back from full screen the window returns where and as large as it was.
    const WindowPlace place = windowed_.value_or(firstPlace());
    window_.create(sf::VideoMode(static_cast<unsigned>(place.width), static_cast<unsigned>(place.height)), title, sf::Style::Default);
    window_.setPosition({place.x, place.y});
  }
  // No vertical sync (SFML's default): the game paces its own frames.
  window_.setKeyRepeatEnabled(true);
  resized();
}

void Display::toggleFullscreen() {
  if (!fullscreen_) {
    const sf::Vector2i at = window_.getPosition();
    const sf::Vector2u size = window_.getSize();
    windowed_ = WindowPlace{at.x, at.y, static_cast<int>(size.x), static_cast<int>(size.y)};
  }
  fullscreen_ = !fullscreen_;
  open();
}

void Display::resized() {
  ++changes_;
  const sf::Vector2u size = window_.getSize();
  window_.setView(sf::View(sf::FloatRect(0, 0, static_cast<float>(size.x), static_cast<float>(size.y))));
}

sf::Image Display::wholeScreen() const {
  ::Display* display = static_cast<::Display*>(connection_.get());
  XSync(display, False);
  const sf::VideoMode screen = sf::VideoMode::getDesktopMode();
  XImage* grabbed = XGetImage(display, DefaultRootWindow(display), 0, 0, screen.width, screen.height, AllPlanes, ZPixmap);
  sf::Image image;
  if (!grabbed) return image;
  image.create(screen.width, screen.height);
  for (unsigned y = 0; y < screen.height; ++y)
    for (unsigned x = 0; x < screen.width; ++x) {
      const unsigned long pixel = XGetPixel(grabbed, static_cast<int>(x), static_cast<int>(y));
      image.setPixel(x, y, sf::Color((pixel >> 16) & 0xff, (pixel >> 8) & 0xff, pixel & 0xff));
    }
  XDestroyImage(grabbed);
  return image;
}

Rect Display::frameArea() const {
  const sf::Vector2u size = window_.getSize();
  return letterbox(size.x, size.y, frameWidth_, frameHeight_);
}

FramePoint Display::toFrame(int windowX, int windowY) const {
  return windowToFrame(frameArea(), frameWidth_, frameHeight_, windowX, windowY);
}

}  // namespace sfml
