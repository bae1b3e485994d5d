#pragma once
// A whole game on the headless backend: real rooms and objects, injected input, frames stepped as fast
// as the machine allows.

#include <memory>
#include <string>

#include "backend/headless/headless.h"
#include "engine/world.h"
#include "support/temp_folder.h"

namespace testing_support {

class Harness {
 public:
  // Rooms default to the game's own; a test may register its own instead.
  explicit Harness(bool gameRooms = true);
  ~Harness();

  TempFolder dataFolder;  // the world's data folder, so no test touches the player's own files
  headless::Renderer renderer;
  headless::Audio audio;
  headless::Platform platform;
  engine::RoomRegistry rooms;
  std::unique_ptr<engine::World> world;

  void start(const std::string& room);
  void frames(int n);
  // Runs frames until the predicate holds; false when it did not within the limit.
  template <class F>
  bool until(F&& done, int limit = 6000) {
    for (int i = 0; i < limit; ++i) {
      if (done()) return true;
      frames(1);
    }
    return done();
  }

  // Pointer input, as a person gives it, at room coordinates: at the point of the frame where that room
  // point is seen (through the view drawn on top that shows it). Each call is one frame.
  void moveTo(double x, double y);
  void press(double x, double y);
  void release(double x, double y);
  void click(double x, double y);  // press, then release on the next frame
  void drag(double fromX, double fromY, double toX, double toY, int steps = 10);
  void rightPress(double x, double y);
  void key(engine::Key key);
  // The same at points of the game's frame, as the window reports the pointer, whatever view is on top.
  void moveToFrame(double x, double y);
  void pressFrame(double x, double y);
  void releaseFrame(double x, double y);
  void dragFrame(double fromX, double fromY, double toX, double toY, int steps = 10);

  common::GlobalState& g() { return world->globals; }

 private:
  void pointAt(double x, double y);
  void pointAtFrame(double x, double y) { world->input.setPointer(x, y); }
  template <class Point>
  void dragWith(Point point, double fromX, double fromY, double toX, double toY, int steps);
};

}  // namespace testing_support
