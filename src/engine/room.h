#pragma once
// Rooms are registered builders: each names its size, views, background layers and the instances
// placed in it, created in a fixed order when the room is entered.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/renderer.h"

namespace engine {

class Instance;
class World;

struct BackgroundLayer {
  std::string sprite;
  bool visible = true;
  bool stretch = true;  // over the whole room
  double x = 0, y = 0;
};

struct RoomSetup {
  int width = 1024;
  int height = 640;
  Colour clear{20, 60, 40};
  std::array<View, 2> views{};
  bool viewsEnabled = false;  // off: the room is drawn unscaled into the frame
  std::vector<BackgroundLayer> backgrounds;
};

// The view a point of the frame lands in: the last visible view whose port holds it, as later views are
// drawn over earlier ones. Null in a room without views, or where no visible port holds the point.
const View* viewAtFramePoint(const RoomSetup& setup, double frameX, double frameY);

struct FramePoint {
  double x = 0, y = 0;
};
// Where in the frame a point of the room is seen: through the last visible view that shows it, else
// through view 0. In a room without views the frame is the room.
FramePoint framePointOf(const RoomSetup& setup, double roomX, double roomY);

// What a room builder gets: the room's setup to fill in, and a way to place instances.
class RoomBuilder {
 public:
  explicit RoomBuilder(World& world) : world_(world) {}
  RoomSetup& setup();
  World& world() { return world_; }
  template <class T, class... Args>
  T& place(double x, double y, Args&&... args);

 private:
  World& world_;
};

using RoomBuildFn = std::function<void(RoomBuilder&)>;

// Game code may run once when a room has been entered, after all its instances exist.
using RoomStartFn = std::function<void(World&)>;

class RoomRegistry {
 public:
  void add(const std::string& name, RoomBuildFn build, RoomStartFn creationCode = {});
  bool has(const std::string& name) const { return rooms_.count(name) != 0; }
  const RoomBuildFn& build(const std::string& name) const;
  const RoomStartFn& creationCode(const std::string& name) const;
  std::vector<std::string> names() const;

 private:
  struct Entry {
    RoomBuildFn build;
    RoomStartFn creationCode;
  };
  std::map<std::string, Entry> rooms_;
};

}  // namespace engine
