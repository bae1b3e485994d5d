// These tests open a real window; without a display they are skipped. ctest runs them once more
// inside a virtual display with software GL (see tests/CMakeLists.txt).

#include <gtest/gtest.h>
#include <unistd.h>

#include <SFML/Graphics/Image.hpp>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "backend/sfml/backend.h"
#include "common/sprite_catalog.h"
#include "engine/fonts.h"

namespace {

constexpr engine::Colour kOld{255, 0, 0};   // the room being left, held as the snapshot
constexpr engine::Colour kNew{0, 0, 255};   // the room entered
constexpr engine::Vec4 kGreen{0, 1, 0, 1};  // band and ring colour, told apart from both rooms

struct WindowRenderer : ::testing::Test {
  std::unique_ptr<sfml::Backend> backend;

  void SetUp() override {
    if (!sfml::displayAvailable()) GTEST_SKIP() << "no display to open a window on";
    const char* data = std::getenv("DOMINOES_DATA_DIR");
    backend = std::make_unique<sfml::Backend>(data ? data : ".");
  }
  sfml::Renderer& r() { return backend->renderer; }

  void plainFrame(engine::Colour colour) {
    r().beginFrame(colour);
    r().beginGui();
  }
  sf::Color pixel(unsigned x, unsigned y) { return r().screenImage().getPixel(x, y); }
};

// The smallest rectangle holding every pixel brighter than the black background.
struct Ink {
  int left = 1 << 20, top = 1 << 20, right = -1, bottom = -1, rows = 0;
  double centreX() const { return (left + right) / 2.0; }
  double centreY() const { return (top + bottom) / 2.0; }
};

Ink inkOf(const sf::Image& image) {
  Ink ink;
  bool previousRowInked = false;
  for (unsigned y = 0; y < image.getSize().y; ++y) {
    bool rowInked = false;
    for (unsigned x = 0; x < image.getSize().x; ++x) {
      if (image.getPixel(x, y).r < 128) continue;
      rowInked = true;
      ink.left = std::min(ink.left, static_cast<int>(x)), ink.right = std::max(ink.right, static_cast<int>(x));
      ink.top = std::min(ink.top, static_cast<int>(y)), ink.bottom = std::max(ink.bottom, static_cast<int>(y));
    }
    if (rowInked && !previousRowInked) ++ink.rows;  // a separate band of inked rows: a line of text
    previousRowInked = rowInked;
  }
  return ink;
}

// A sprite of the catalogue drawn from a picture of our own: a white box stored at twice its size.
struct WindowSprite : WindowRenderer {
  const char* sprite = "sBlue6";
  // One folder a process: other test runs on the machine use the same name.
  std::filesystem::path data = std::filesystem::temp_directory_path() / ("dominoes-window-sprite-test-" + std::to_string(getpid()));

  void SetUp() override {
    if (!common::findSprite(sprite)) GTEST_SKIP() << "the catalogue has no " << sprite;
    if (!sfml::displayAvailable()) GTEST_SKIP() << "no display to open a window on";
    const common::SpriteInfo& info = *common::findSprite(sprite);
    std::filesystem::create_directories(data / "sprites");
    sf::Image box;
    box.create(2 * info.width, 2 * info.height, sf::Color::White);
    ASSERT_TRUE(box.saveToFile((data / "sprites" / (std::string(sprite) + "_0.png")).string()));
    backend = std::make_unique<sfml::Backend>(data);
  }
  void TearDown() override { std::filesystem::remove_all(data); }

  Ink drawn(const engine::SpriteDraw& d) {
    r().beginFrame(engine::kBlack);
    r().drawSprite(d);
    r().beginGui();
    r().endFrame();
    return inkOf(r().screenImage());
  }
};

TEST_F(WindowSprite, ASupersampledPictureIsDrawnAtItsCatalogueSizeAboutItsOrigin) {
  const common::SpriteInfo& info = *common::findSprite(sprite);
  struct Case {
    double xscale, yscale, angle;
    double width, height;  // expected on screen
  };
  const Case cases[] = {
      {1, 1, 0, double(info.width), double(info.height)},
      {2, 0.5, 0, 2.0 * info.width, 0.5 * info.height},
      {1, 1, 90, double(info.height), double(info.width)},
  };
  for (const Case& c : cases) {
    const Ink ink = drawn({.sprite = sprite, .x = 512, .y = 320, .xscale = c.xscale, .yscale = c.yscale, .angle = c.angle});
    EXPECT_NEAR(ink.right - ink.left + 1, c.width, 2) << c.xscale << "," << c.yscale << "," << c.angle;
    EXPECT_NEAR(ink.bottom - ink.top + 1, c.height, 2) << c.xscale << "," << c.yscale << "," << c.angle;
  }
  const Ink upright = drawn({.sprite = sprite, .x = 512, .y = 320});
  EXPECT_NEAR(upright.left, 512 - info.xorigin, 1);
  EXPECT_NEAR(upright.top, 320 - info.yorigin, 1);
}

TEST_F(WindowSprite, ADamagedPictureDrawsNothingAndIsNotTriedEveryFrame) {
  if (common::findSprite(sprite)->frames < 2) GTEST_SKIP() << sprite << " has one frame";
  const std::filesystem::path picture = data / "sprites" / (std::string(sprite) + "_1.png");
  std::ofstream(picture) << "not a picture";
  const Ink damaged = drawn({.sprite = sprite, .frame = 1, .x = 512, .y = 320});
  EXPECT_EQ(damaged.right, -1);
  // Mended on disk, it stays skipped until the game flushes its textures.
  std::filesystem::copy_file(data / "sprites" / (std::string(sprite) + "_0.png"), picture,
                             std::filesystem::copy_options::overwrite_existing);
  EXPECT_EQ(drawn({.sprite = sprite, .frame = 1, .x = 512, .y = 320}).right, -1);
  r().flushTextures();
  EXPECT_NE(drawn({.sprite = sprite, .frame = 1, .x = 512, .y = 320}).right, -1);
}

TEST_F(WindowRenderer, TextBreaksAtHashKeepsEscapedHashesAndAlignsAsAsked) {
  const char* data = std::getenv("DOMINOES_DATA_DIR");
  if (!data || !std::filesystem::exists(std::filesystem::path(data) / "fonts")) GTEST_SKIP() << "no fonts";
  struct Case {
    const char* text;
    engine::HAlign halign;
    engine::VAlign valign;
    int rows;
  };
  const Case cases[] = {
      {"Play#Play", engine::HAlign::Centre, engine::VAlign::Middle, 2},
      {"Room \\#5", engine::HAlign::Centre, engine::VAlign::Middle, 1},
      {"Play", engine::HAlign::Left, engine::VAlign::Top, 1},
      {"Play", engine::HAlign::Right, engine::VAlign::Bottom, 1},
  };
  for (const Case& c : cases) {
    r().beginFrame(engine::kBlack);
    r().drawText({.font = engine::fonts::kBody, .text = c.text, .x = 512, .y = 320, .halign = c.halign, .valign = c.valign});
    r().beginGui();
    r().endFrame();
    const Ink ink = inkOf(r().screenImage());
    EXPECT_EQ(ink.rows, c.rows) << c.text;
    const double anchorX = c.halign == engine::HAlign::Left    ? ink.left
                           : c.halign == engine::HAlign::Right ? ink.right
                                                               : ink.centreX();
    EXPECT_NEAR(anchorX, 512, 3) << c.text;
    if (c.valign == engine::VAlign::Middle) {
      EXPECT_NEAR(ink.centreY(), 320, 6) << c.text;
    } else if (c.valign == engine::VAlign::Top) {
      EXPECT_GE(ink.top, 320) << c.text;
    } else {
      EXPECT_LE(ink.bottom, 320) << c.text;
    }
  }
}

TEST_F(WindowRenderer, AViewMapsItsRoomAreaOntoItsPortOfTheFrame) {
  r().beginFrame(engine::kBlack);
  // Half the room shown over the whole frame: everything is drawn twice as large.
  r().beginView({true, 0, 0, 512, 320, 0, 0, 1024, 640});
  r().drawRect(100, 100, 110, 110, engine::kWhite, 1, false);
  r().endView();
  r().beginGui();
  r().endFrame();
  EXPECT_EQ(pixel(210, 210), sf::Color::White);
  EXPECT_EQ(pixel(105, 105), sf::Color::Black);
  EXPECT_EQ(pixel(225, 225), sf::Color::Black);
}

TEST_F(WindowRenderer, AMissingPictureDrawsNothing) {
  r().beginFrame(kNew);
  r().drawSprite({.sprite = "no_such_sprite"});
  r().drawBackground("no_such_background", 0, 0, 1024, 640);
  r().beginGui();
  r().endFrame();
  EXPECT_EQ(pixel(512, 320), sf::Color(0, 0, 255));
}

TEST_F(WindowRenderer, AnOpenTextPromptDimsTheFrameUntilItIsAnswered) {
  backend->platform.askText("Name", "", [](bool, std::string) {});
  plainFrame(engine::kWhite);
  r().endFrame();
  EXPECT_LT(pixel(5, 5).r, 200);
  backend->prompt.cancel();
  plainFrame(engine::kWhite);
  r().endFrame();
  EXPECT_EQ(pixel(5, 5), sf::Color::White);
}

enum class Seen { Old, New, Band, Blend };

struct Probe {
  unsigned x, y;
  Seen seen;
};

struct TransitionCase {
  const char* shader;
  engine::Vec4 time;
  Probe probes[3];
};

Seen classify(sf::Color c) {
  if (c.g > 200 && c.r < 50 && c.b < 50) return Seen::Band;
  if (c.r > 200 && c.b < 50) return Seen::Old;
  if (c.b > 200 && c.r < 50) return Seen::New;
  return Seen::Blend;
}

const char* name(Seen s) {
  switch (s) {
    case Seen::Old: return "old room";
    case Seen::New: return "new room";
    case Seen::Band: return "band colour";
    case Seen::Blend: return "a blend";
  }
  return "";
}

// Halfway through (counter 15 of 30), drawn as the room change draws it: the new frame opaque, then
// the snapshot at half opacity under the shader.
TEST_F(WindowRenderer, EveryTransitionShaderCompilesAndShapesTheWayItsNameSays) {
  ASSERT_TRUE(r().shadersAvailable());
  const TransitionCase cases[] = {
      {"FadeShader", {}, {{10, 10, Seen::Blend}, {512, 320, Seen::Blend}, {1010, 630, Seen::Blend}}},
      // The wipe has cleared the left; the right still fades.
      {"LeftRightFade", {15, 1024, 640, 256}, {{50, 320, Seen::New}, {1000, 320, Seen::Blend}, {50, 600, Seen::New}}},
      // The band is halfway down: above it the new room, below it the old one, top and bottom the right way up.
      {"TopDownColourBand", {15, 1024, 640, 16}, {{512, 50, Seen::New}, {512, 322, Seen::Band}, {512, 600, Seen::Old}}},
      // A hole grows from the centre, ringed in its colour.
      {"CircleTransition", {15, 0, 0, 40}, {{512, 320, Seen::New}, {512, 620, Seen::Band}, {5, 5, Seen::Old}}},
      // Reversed, the old room is what is left inside the ring.
      {"CircleTransition", {15, 1, 0, 40}, {{512, 320, Seen::Old}, {512, 620, Seen::Band}, {5, 5, Seen::New}}},
      {"CircleFadeTransition", {15, 0, 0, 20}, {{512, 320, Seen::New}, {5, 5, Seen::Blend}, {1019, 635, Seen::Blend}}},
      {"CircleFadeTransition", {15, 1, 0, 20}, {{512, 320, Seen::Blend}, {5, 5, Seen::New}, {1019, 635, Seen::New}}},
  };
  for (const TransitionCase& c : cases) {
    plainFrame(kOld);
    const int snapshot = r().createTarget(1024, 640);
    r().copyFrameToTarget(snapshot);
    r().endFrame();

    plainFrame(kNew);
    r().drawTargetToScreen(-1, 1, false);
    r().setShader(c.shader);
    if (c.time.w > 0) r().setUniform("f_Time", c.time);  // the plain fade has no uniforms
    if (std::string(c.shader) == "TopDownColourBand") r().setUniform("f_ColourBand", kGreen);
    if (std::string(c.shader) == "CircleTransition") r().setUniform("f_Circle_Colour", kGreen);
    r().drawTargetToScreen(snapshot, 0.5, true);
    r().setShader("");
    r().takeOverPresentation();
    r().endFrame();
    r().freeTarget(snapshot);

    for (const Probe& p : c.probes)
      EXPECT_EQ(name(classify(pixel(p.x, p.y))), name(p.seen)) << c.shader << " reversed " << c.time.y << " at " << p.x << ","
                                                              << p.y;
  }
}

TEST_F(WindowRenderer, WithoutTakingOverTheFrameIsShownAsDrawn) {
  plainFrame(kOld);
  const int snapshot = r().createTarget(1024, 640);
  r().copyFrameToTarget(snapshot);
  r().endFrame();
  plainFrame(kNew);
  r().endFrame();
  EXPECT_EQ(classify(pixel(512, 320)), Seen::New);
}

}  // namespace
