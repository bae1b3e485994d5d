// The window painted again only where a frame changed must show what painting it whole shows. These
// open a real window; without a display they are skipped (ctest runs them inside a virtual one).

#include <gtest/gtest.h>
#include <unistd.h>

#include <SFML/Graphics/Image.hpp>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "backend/sfml/backend.h"
#include "common/sprite_catalog.h"

namespace {

struct WindowPartialPaint : ::testing::Test {
  const char* sprite = "sBlue6";
  // One folder a process: other test runs on the machine use the same name.
  std::filesystem::path data = std::filesystem::temp_directory_path() / ("dominoes-partial-paint-test-" + std::to_string(getpid()));
  std::unique_ptr<sfml::Backend> backend;

  void SetUp() override {
    if (!common::findSprite(sprite)) GTEST_SKIP() << "the catalogue has no " << sprite;
    if (!sfml::displayAvailable()) GTEST_SKIP() << "no display to open a window on";
    const common::SpriteInfo& info = *common::findSprite(sprite);
    std::filesystem::create_directories(data / "sprites");
    // A picture whose every part looks different, so that a misplaced repaint shows.
    sf::Image picture;
    picture.create(info.width, info.height);
    for (int y = 0; y < info.height; ++y)
      for (int x = 0; x < info.width; ++x)
        picture.setPixel(x, y, sf::Color(static_cast<sf::Uint8>(255 * x / info.width), static_cast<sf::Uint8>(255 * y / info.height),
                                         ((x / 4 + y / 4) % 2) ? 255 : 40));
    ASSERT_TRUE(picture.saveToFile((data / "sprites" / (std::string(sprite) + "_0.png")).string()));
    backend = std::make_unique<sfml::Backend>(data, sfml::WindowSize::Frame);
  }
  void TearDown() override { std::filesystem::remove_all(data); }

  // A room view, a second view magnifying part of it, and the over-screen layer, with `t` moving
  // things in each.
  void frame(int t) {
    sfml::Renderer& r = backend->renderer;
    r.beginFrame({20, 90, 40});
    r.beginView({true, 0, 0, 1024, 640, 0, 0, 1024, 640});
    r.drawRect(100, 100, 400, 300, {200, 180, 60}, 1, false);
    r.drawSprite({.sprite = sprite, .x = 150.0 + 37 * t, .y = 200.0 + 11 * t, .angle = 13.0 * t, .alpha = 0.8});
    r.drawRect(600, 400, 700, 500, {static_cast<std::uint8_t>(40 * t), 60, 200}, 0.7, t % 2 == 0);
    r.endView();
    r.beginView({true, 100, 150, 200, 125, 700, 40, 300, 187});
    r.drawRect(100, 100, 400, 300, {200, 180, 60}, 1, false);
    r.drawSprite({.sprite = sprite, .x = 150.0 + 37 * t, .y = 200.0 + 11 * t, .angle = 13.0 * t, .alpha = 0.8});
    r.endView();
    r.beginGui();
    r.drawSprite({.sprite = sprite, .x = 500, .y = 560, .xscale = t % 3 == 0 ? 1.5 : 1.0});
    r.endFrame();
  }

  sf::Image windowPixels() {
    const sf::Image screen = backend->display.wholeScreen();
    const sf::Vector2i at = backend->display.window().getPosition();
    const sf::Vector2u size = backend->display.window().getSize();
    sf::Image window;
    window.create(size.x, size.y);
    window.copy(screen, 0, 0, sf::IntRect(at.x, at.y, static_cast<int>(size.x), static_cast<int>(size.y)));
    return window;
  }
};

TEST_F(WindowPartialPaint, EveryFrameShowsWhatAWholePaintOfItShows) {
  for (int t = 0; t < 12; ++t) {
    frame(t);
    if (t < 2) continue;  // the first frames are painted whole
    const sf::Image shown = windowPixels();
    const sf::Image whole = backend->renderer.screenImage();
    ASSERT_EQ(shown.getSize(), whole.getSize());
    int differing = 0;
    for (unsigned y = 0; y < whole.getSize().y; ++y)
      for (unsigned x = 0; x < whole.getSize().x; ++x) {
        const sf::Color a = shown.getPixel(x, y), b = whole.getPixel(x, y);
        if (std::abs(a.r - b.r) > 8 || std::abs(a.g - b.g) > 8 || std::abs(a.b - b.b) > 8) ++differing;
      }
    EXPECT_EQ(differing, 0) << "frame " << t;
  }
}

TEST_F(WindowPartialPaint, AFrameThatDrawsWhatTheLastDrewIsNotPaintedAgain) {
  frame(3);
  const long painted = backend->renderer.framesDrawn();
  for (int n = 0; n < 10; ++n) frame(3);
  EXPECT_EQ(backend->renderer.framesDrawn(), painted);
  frame(4);
  EXPECT_EQ(backend->renderer.framesDrawn(), painted + 1);
}

}  // namespace
