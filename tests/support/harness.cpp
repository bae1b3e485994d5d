#include "support/harness.h"

#include "game/rooms.h"

namespace testing_support {

Harness::Harness(bool gameRooms) {
  if (gameRooms) game::registerRooms(rooms);
  world = std::make_unique<engine::World>(renderer, audio, platform, rooms);
  world->random.fixSeed(12345);
  world->files.setRoot(dataFolder.path());
}

Harness::~Harness() = default;

void Harness::start(const std::string& room) { world->start(room); }

void Harness::frames(int n) {
  for (int i = 0; i < n && !world->ended(); ++i) world->runFrame();
}

void Harness::pointAt(double x, double y) {
  const engine::RoomSetup& room = world->roomSetup();
  if (!room.viewsEnabled) return world->input.setPointer(x, y);
  world->input.setPointer(room.views[0].frameX(x), room.views[0].frameY(y));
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

void Harness::drag(double fromX, double fromY, double toX, double toY, int steps) {
  press(fromX, fromY);
  for (int i = 1; i <= steps; ++i) moveTo(fromX + (toX - fromX) * i / steps, fromY + (toY - fromY) * i / steps);
  release(toX, toY);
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
