// A menu change in the real window, through the game's own start-up and transition controller: halfway
// through the blend the wipe has uncovered the new room on the left while the old one still shows on
// the right. Skipped without a display; ctest runs it again inside a virtual one.

#include <gtest/gtest.h>

#include <SFML/Graphics/Image.hpp>
#include <cstdlib>

#include "backend/sfml/backend.h"
#include "engine/world.h"
#include "shell/start_up.h"
#include "shell/transition.h"

namespace {

constexpr engine::Colour kLeft{200, 30, 30};   // the room being left
constexpr engine::Colour kEntered{30, 30, 200};  // the room entered

bool looksLike(sf::Color seen, engine::Colour room) {
  auto near = [](int a, int b) { return std::abs(a - b) < 40; };
  return near(seen.r, room.r) && near(seen.g, room.g) && near(seen.b, room.b);
}

TEST(WindowTransition, HalfwayThroughALeftRightChangeBothRoomsShow) {
  if (!sfml::displayAvailable()) GTEST_SKIP() << "no display to open a window on";
  const char* data = std::getenv("DOMINOES_DATA_DIR");
  sfml::Backend backend(data ? data : ".");
  engine::RoomRegistry rooms;
  rooms.add("SplashRoom", [](engine::RoomBuilder& b) { b.place<shell::objGameStart>(0, 0); });
  rooms.add("LandingRoom", [](engine::RoomBuilder& b) { b.setup().clear = kLeft; });
  rooms.add("room_rules", [](engine::RoomBuilder& b) { b.setup().clear = kEntered; });
  engine::World world(backend.renderer, backend.audio, backend.platform, rooms);
  world.start("SplashRoom");
  world.runFrame();
  ASSERT_EQ(world.globals.shaderEnabled, 1) << "the transition shaders did not compile";
  world.room_goto("LandingRoom");
  world.runFrame();
  world.runFrame();

  shell::goToRoom(world, shell::TransitionSlot::LeftRight, common::RoomNumber::room_rules);
  world.runFrame();  // the last frame of the landing menu, held as the snapshot
  ASSERT_EQ(world.room(), "room_rules");
  for (int frame = 0; frame < shell::kTransitionFrames / 2; ++frame) world.runFrame();
  ASSERT_TRUE(shell::transitionRunning(world));

  const sf::Image halfway = backend.renderer.screenImage();
  ASSERT_EQ(halfway.getSize().x, 1024u);
  EXPECT_TRUE(looksLike(halfway.getPixel(50, 320), kEntered));
  const sf::Color right = halfway.getPixel(1000, 320);
  // Half faded: the landing menu's red still shows through there.
  EXPECT_GT(right.r, kEntered.r + 60) << int(right.r) << "," << int(right.g) << "," << int(right.b);

  while (shell::transitionRunning(world)) world.runFrame();
  world.runFrame();
  EXPECT_TRUE(looksLike(backend.renderer.screenImage().getPixel(1000, 320), kEntered));
}

}  // namespace
