/*
 * Drives a headless game for tests by setting input on the world and then running frames, so that
 * the game sees the input on its next step. Room coordinates are turned into frame coordinates
 * first, while the Frame variants pass theirs on directly.
 */
#include "support/harness.h"

#include "game/rooms.h"

namespace testing_support {

Harness::Harness(bool gameRooms) {
  if (gameRooms) game::registerRooms(rooms);
  world = std::make_unique<engine::World>(renderer, audio, platform, rooms);
  // A fixed seed makes random choices repeat from run to run.
  world->random.fixSeed(12345);
  world->files.setRoot(dataFolder.path());
}

Harness::~Harness() = default;

void Harness::start(const std::string& room) { world->start(room); }

void Harness::frames(int n) {
  // Stops early once the world has ended, so fewer than n frames may run.
  for (int i = 0; i < n && !world->ended(); ++i) world->runFrame();
}

void Harness::pointAt(double x, double y) {
  // The conversion uses the room's setup at the time of the call, so a point goes stale if the
  // view moves.
  const engine::FramePoint at = engine::framePointOf(world->roomSetup(), x, y);
  world->input.setPointer(at.x, at.y);
}

void Harness::moveTo(double x, double y) {
  pointAt(x, y);
  frames(1);
}

void Harness::press(double x, double y) {
  pointAt(x, y);
  world->input.leftDown();
  frames(1);
}

void Harness::release(double x, double y) {
  pointAt(x, y);
  world->input.leftUp();
  frames(1);
}

void Harness::click(double x, double y) {
  press(x, y);
  release(x, y);
}

template <class Point>
void Harness::dragWith(Point point, double fromX, double fromY, double toX, double toY, int steps) {
  point(fromX, fromY);
  world->input.leftDown();
  frames(1);
  // The press already covered the start, so steps begin at 1: from 0 to 100 in 10 steps visits 10,
  // 20 and so on to 100. With press and release that makes 12 frames.
  for (int i = 1; i <= steps; ++i) {
    point(fromX + (toX - fromX) * i / steps, fromY + (toY - fromY) * i / steps);
    frames(1);
  }
  // Set again because the last frame may have moved the view.
  point(toX, toY);
  world->input.leftUp();
  frames(1);
}

void Harness::drag(double fromX, double fromY, double toX, double toY, int steps) {
  dragWith([this](double x, double y) { pointAt(x, y); }, fromX, fromY, toX, toY, steps);
}

void Harness::moveToFrame(double x, double y) {
  pointAtFrame(x, y);
  frames(1);
}

void Harness::pressFrame(double x, double y) {
  pointAtFrame(x, y);
  world->input.leftDown();
  frames(1);
}

void Harness::releaseFrame(double x, double y) {
  pointAtFrame(x, y);
  world->input.leftUp();
  frames(1);
}

void Harness::dragFrame(double fromX, double fromY, double toX, double toY, int steps) {
  dragWith([this](double x, double y) { pointAtFrame(x, y); }, fromX, fromY, toX, toY, steps);
}

void Harness::rightPress(double x, double y) {
  pointAt(x, y);
  world->input.rightDown();
  frames(1);
}

void Harness::key(engine::Key k) {
  world->input.keyDown(k);
  frames(1);
}

}  // namespace testing_support
