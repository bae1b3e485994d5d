#pragma once
// An object of a room. Every object of the game derives from Instance (or from its parent object) and
// overrides the handlers it reacts to; a child inherits its parent's handler unless it overrides it.

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/renderer.h"

namespace common {
struct SpriteInfo;
}

namespace engine {

class World;

using InstanceId = int;  // 0 is no instance
inline constexpr InstanceId kNoone = 0;
inline constexpr int kTimerCount = 12;

struct Box {
  double left = 0, top = 0, right = 0, bottom = 0;
  bool operator==(const Box&) const = default;
  bool overlaps(const Box& o) const { return left <= o.right && o.left <= right && top <= o.bottom && o.top <= bottom; }
  bool contains(double px, double py) const { return px >= left && px <= right && py >= top && py <= bottom; }
};

class Instance {
 public:
  virtual ~Instance() = default;
  Instance() = default;
  Instance(const Instance&) = delete;
  Instance& operator=(const Instance&) = delete;

  // Handlers. The default draw draws the instance's sprite.
  virtual void create() {}
  virtual void destroy() {}
  virtual void beginStep() {}
  virtual void step() {}
  virtual void endStep() {}
  virtual void draw();
  virtual void drawGui() {}
  virtual void postDraw() {}
  virtual void alarm(int /*timer*/) {}
  virtual void press() {}
  virtual void release() {}
  virtual void pressAnywhere() {}
  virtual void releaseAnywhere() {}
  virtual void heldAnywhere() {}
  virtual void rightPressAnywhere() {}
  virtual void anyKey() {}
  virtual void keyF1() {}
  virtual void roomStart() {}
  virtual void roomEnd() {}
  virtual void gameStart() {}
  virtual void gameEnd() {}
  virtual void pathEnd() {}
  virtual void httpReply(int /*request*/, int /*status*/, const std::string& /*body*/) {}
  virtual void dialogAnswer(int /*request*/, bool /*ok*/, const std::string& /*text*/) {}
  virtual void networkData() {}

  // Identity and placement.
  InstanceId id = kNoone;
  double x = 0, y = 0;
  double xstart = 0, ystart = 0;
  double xprevious = 0, yprevious = 0;
  int depth = 0;  // larger is drawn first (further back)
  bool visible = true;
  bool persistent = false;
  bool solid = false;

  // Look.
  std::string sprite_index;  // empty: no sprite
  double image_index = 0;
  double image_speed = 0;  // frames advanced per step
  double image_xscale = 1, image_yscale = 1;
  double image_angle = 0;
  Colour image_blend = kWhite;
  double image_alpha = 1;
  // A collision area of its own, relative to the position at scale 1, for an object that has no picture
  // (or whose area is not its picture's). Empty: the sprite's collision box.
  std::optional<Box> mask;

  // Motion: every frame the instance moves `speed` pixels along `direction` (degrees, counter-clockwise).
  double speed = 0;
  double direction = 0;

  // Frame-counted timers: armed with n, the handler runs n frames later; 0 or less disarms.
  std::array<int, kTimerCount> alarms{};
  void setAlarm(int timer, int frames) { alarms.at(timer) = frames > 0 ? frames : -1; }
  int alarmValue(int timer) const { return alarms.at(timer); }

  // The world this instance lives in; set before its creation handler runs.
  World& world() const { return *world_; }
  bool alive() const { return alive_; }
  // Kept from the last call while position, angle, scale, sprite and mask stay the same.
  Box boundingBox() const;
  // The bounding box when the instance has an area (a mask or a sprite), else nothing.
  std::optional<Box> collisionArea() const;
  Box boundingBoxAt(double atX, double atY, double angle, double xscale, double yscale) const;
  bool hasMask() const;
  // The catalogue row of `sprite_index`, looked up again only when the name changes; null for none.
  const common::SpriteInfo* spriteInfo() const;
  void drawSelf();
  void instance_destroy();
  // Moves the instance along the points at `pixelsPerFrame`; the path-end handler runs on arrival.
  void path_start(std::vector<std::pair<double, double>> points, double pixelsPerFrame);
  void path_end() { path_.clear(); }
  bool onPath() const { return !path_.empty(); }

  // Collision handlers: registered per kind, called every frame while the two overlap.
  template <class Other>
  void onCollision(std::function<void(Other&)> handler) {
    collisionHandlers_.push_back({[](Instance& i) { return dynamic_cast<Other*>(&i) != nullptr; },
                                  [handler](Instance& i) { handler(static_cast<Other&>(*dynamic_cast<Other*>(&i))); },
                                  {}});
  }

 private:
  friend class World;
  struct CollisionHandler {
    std::function<bool(Instance&)> matches;
    std::function<void(Instance&)> handle;
    // Whether an instance matches depends on its kind alone, so each kind is asked once; a room holds
    // few kinds, so a short list beats a hash.
    std::vector<std::pair<const std::type_info*, bool>> known;
    bool touches(Instance& other) {
      const std::type_info* kind = &typeid(other);
      for (const auto& [seen, matched] : known)
        if (*seen == *kind) return matched;
      known.emplace_back(kind, matches(other));
      return known.back().second;
    }
  };
  World* world_ = nullptr;
  bool alive_ = true;
  std::vector<CollisionHandler> collisionHandlers_;
  mutable std::string cachedSpriteName_;
  mutable const common::SpriteInfo* cachedSprite_ = nullptr;
  struct BoxKey {
    double x, y, angle, xscale, yscale;
    const common::SpriteInfo* sprite;
    std::optional<Box> mask;
    bool operator==(const BoxKey&) const = default;
  };
  mutable std::optional<BoxKey> cachedBoxKey_;
  mutable Box cachedBox_;
  Box boundingBoxWith(const common::SpriteInfo* sprite) const;

  // Path following: the path's points, the speed in pixels a frame and the distance travelled.
  std::vector<std::pair<double, double>> path_;
  double pathSpeed_ = 0;
  double pathTravelled_ = 0;
};

}  // namespace engine
