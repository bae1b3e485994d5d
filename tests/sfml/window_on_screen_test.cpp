// Opens the game's own window on whatever screen the test runs on: ctest runs it on an ordinary and
// on a small virtual screen (see tests/CMakeLists.txt). Without a display it is skipped.

#include <gtest/gtest.h>

#include <SFML/Window/VideoMode.hpp>
#include <cstdlib>
#include <memory>

#include "backend/sfml/backend.h"

namespace {

struct Placed {
  sf::Vector2i at;
  sf::Vector2u size;
};

Placed placed(sfml::Display& display) { return {display.window().getPosition(), display.window().getSize()}; }

TEST(WindowOnScreen, OpensWhollyOnTheScreenAtTheLargestFrameShapeCentredAndReturnsFromFullScreenToItsPlace) {
  if (!sfml::displayAvailable()) GTEST_SKIP() << "no display to open a window on";
  const char* data = std::getenv("DOMINOES_DATA_DIR");
  sfml::Backend backend(data ? data : ".");
  sfml::Display& display = backend.display;
  const sf::VideoMode screen = sf::VideoMode::getDesktopMode();

  // The virtual screens have no window manager: the whole screen is usable and nothing frames the window.
  const Placed first = placed(display);
  EXPECT_GE(first.at.x, 0);
  EXPECT_GE(first.at.y, 0);
  EXPECT_LE(first.at.x + static_cast<int>(first.size.x), static_cast<int>(screen.width));
  EXPECT_LE(first.at.y + static_cast<int>(first.size.y), static_cast<int>(screen.height));
  EXPECT_TRUE(first.size.x + 1 >= screen.width || first.size.y + 1 >= screen.height) << "not as large as fits";
  EXPECT_NEAR(double(first.size.x) / first.size.y, 1.6, 0.01);
  EXPECT_NEAR(first.at.x + first.size.x / 2.0, screen.width / 2.0, 1);
  EXPECT_NEAR(first.at.y + first.size.y / 2.0, screen.height / 2.0, 1);

  display.toggleFullscreen();
  EXPECT_EQ(display.window().getSize(), sf::Vector2u(screen.width, screen.height));
  display.toggleFullscreen();
  EXPECT_EQ(placed(display).at, first.at);
  EXPECT_EQ(placed(display).size, first.size);

  // A window the player has moved and made smaller comes back as the player left it.
  display.window().setSize({480, 300});
  display.window().setPosition({20, 30});
  const Placed moved = placed(display);
  display.toggleFullscreen();
  display.toggleFullscreen();
  EXPECT_EQ(placed(display).at, moved.at);
  EXPECT_EQ(placed(display).size, moved.size);
}

}  // namespace
