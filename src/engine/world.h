#pragma once
// The running game: the room, its instances, the frame loop and the services handed to every object.
//
// One frame runs in this order (instances in creation order within each phase):
//   0. the pointer is mapped from the frame into the room through the view drawn on top where it is
//   1. begin step
//   2. timers 0 to 11
//   3. input events: press on an instance, press anywhere, right press anywhere, held anywhere,
//      release on an instance, then release anywhere; keys (F1, any key)
//   4. step
//   5. motion (speed along direction, paths), with path ends
//   6. collisions
//   7. end step
//   8. draw, by depth (larger depth first), once per visible view
//   9. draw over the screen
//  10. after drawing
//  11. asynchronous results (network data, HTTP replies, dialog answers), each handled to its end
//  12. the pending room change (room end, persistent instances carried over, room start)
// Creation and destruction run their handlers at once, wherever they are called from; destroyed
// instances leave the lists at the end of the phase.

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/global_state.h"
#include "common/types.h"
#include "engine/area_grid.h"
#include "engine/audio.h"
#include "engine/files.h"
#include "engine/input.h"
#include "engine/instance.h"
#include "engine/random.h"
#include "engine/renderer.h"
#include "engine/room.h"

namespace engine {

class Platform;

class World {
 public:
  World(Renderer& renderer, Audio& audio, Platform& platform, RoomRegistry& rooms);
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // Services.
  common::GlobalState globals;
  Input input;
  Random random;
  Files files;  // the data folder that keeps the save file
  Renderer& renderer() { return renderer_; }
  Audio& audio() { return audio_; }
  Platform& platform() { return platform_; }
  common::PlatformKind platformKind() const;

  // Starts the game in the named room: the room's instances are created, then game start runs.
  void start(const std::string& firstRoom);
  void runFrame();
  long frameCount() const { return frame_; }
  bool ended() const { return ended_; }
  void game_end();  // game end handlers run, then the loop stops

  // Rooms.
  const std::string& room() const { return roomName_; }
  RoomSetup& roomSetup() { return roomSetup_; }
  void room_goto(const std::string& name);  // at the end of this frame
  // The view whose pass of the draw phase is running; 0 outside it and in rooms without views.
  int view_current() const { return viewCurrent_; }
  bool roomChangePending() const { return pendingRoom_.has_value(); }
  const RoomRegistry& rooms() const { return rooms_; }

  // Instances.
  template <class T, class... Args>
  T& instance_create(double x, double y, Args&&... args) {
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *owned;
    adopt(std::move(owned), x, y);
    return ref;
  }
  void instance_destroy(Instance& instance);
  Instance* find(InstanceId id);

  // Asked many times a frame, so the answer is kept until an instance is next created or destroyed.
  template <class T>
  T* findFirst() {
    struct Known {
      std::uint64_t generation = 0;
      T* found = nullptr;
    };
    static Known known;
    if (known.generation == generation_) return known.found;
    T* found = nullptr;
    for (auto& i : instances_)
      if (i->alive())
        if ((found = dynamic_cast<T*>(i.get()))) break;
    known = {generation_, found};
    return found;
  }
  template <class T>
  bool exists() { return findFirst<T>() != nullptr; }
  template <class T>
  int count() {
    int n = 0;
    forEach<T>([&](T&) { ++n; });
    return n;
  }
  // Visits the live instances of a kind, children included, in creation order. Instances created
  // during the visit are not visited.
  template <class T, class F>
  void forEach(F&& visit) {
    const std::size_t n = instances_.size();
    for (std::size_t k = 0; k < n; ++k) {
      Instance* i = instances_[k].get();
      if (!i->alive()) continue;
      if (auto* t = dynamic_cast<T*>(i)) visit(*t);
    }
  }
  template <class T>
  void destroyAll() {
    forEach<T>([&](T& t) { instance_destroy(t); });
  }
  template <class T>
  T* collisionPoint(double px, double py) {
    for (auto& i : instances_)
      if (i->alive() && i->hasMask())
        if (auto* t = dynamic_cast<T*>(i.get()); t && i->boundingBox().contains(px, py)) return t;
    return nullptr;
  }
  // Would `self`, placed at the given point, angle and scale, overlap an instance of kind T?
  template <class T>
  T* placeMeeting(const Instance& self, double atX, double atY, double angle, double xscale, double yscale) {
    const Box box = self.boundingBoxAt(atX, atY, angle, xscale, yscale);
    for (auto& i : instances_)
      if (i.get() != &self && i->alive() && i->hasMask())
        if (auto* t = dynamic_cast<T*>(i.get()); t && box.overlaps(i->boundingBox())) return t;
    return nullptr;
  }
  template <class T>
  T* placeMeeting(const Instance& self, double atX, double atY) {
    return placeMeeting<T>(self, atX, atY, self.image_angle, self.image_xscale, self.image_yscale);
  }

  // The system's text-input dialog: returns the request id; the answer reaches every instance's
  // dialog-answer handler among the asynchronous results.
  int get_string_async(const std::string& prompt, const std::string& initial);

  // A new number for an asynchronous request (text dialog, HTTP), unique within this world, so that an
  // answer reaching every instance is taken only by the one that asked.
  int newRequestNumber() { return nextRequest_++; }

  // Asynchronous results arrive through this queue and are handled after drawing, one at a time.
  void postAsync(std::function<void()> result) { async_.push_back(std::move(result)); }

 private:
  void adopt(std::unique_ptr<Instance> instance, double x, double y);
  void enterRoom(const std::string& name);
  void changeRoomNow();
  void sweepDead();
  template <class F>
  void eachLive(F&& f) {
    const std::size_t n = instances_.size();
    for (std::size_t k = 0; k < n; ++k)
      if (instances_[k]->alive()) f(*instances_[k]);
  }
  void mapPointer();
  void runTimers();
  void runInput();
  void runMotion();
  void runCollisions();
  void runDraw();
  const std::vector<Instance*>& drawOrder();

  Renderer& renderer_;
  Audio& audio_;
  Platform& platform_;
  RoomRegistry& rooms_;
  std::vector<std::unique_ptr<Instance>> instances_;
  // Which instances live: a new number, unique over every world of the run, whenever one is created or
  // destroyed, so that an answer kept by findFirst is known to stand.
  static inline std::uint64_t lastGeneration_ = 0;
  std::uint64_t generation_ = ++lastGeneration_;
  void instancesChanged() { generation_ = ++lastGeneration_; }
  InstanceId nextId_ = 100001;
  std::string roomName_;
  RoomSetup roomSetup_;
  std::optional<std::string> pendingRoom_;
  std::deque<std::function<void()>> async_;
  // Kept from frame to frame so that the frame loop allocates nothing once the room has settled.
  std::vector<Instance*> armedBuffer_;
  std::vector<std::pair<Instance*, int>> dueBuffer_;
  std::vector<Instance*> withArea_;         // instances with an area, in creation order
  std::vector<std::optional<Box>> areas_;  // their areas as the grid was last filled
  std::vector<std::optional<Box>> freshAreas_;
  bool areasFilled_ = false;
  AreaGrid collisionGrid_;
  std::vector<Instance*> drawOrder_;
  std::uint64_t drawOrderGeneration_ = 0;
  long frame_ = 0;
  int viewCurrent_ = 0;
  int nextRequest_ = 1;
  bool ended_ = false;
  bool started_ = false;
};

template <class T, class... Args>
T& RoomBuilder::place(double x, double y, Args&&... args) {
  return world_.instance_create<T>(x, y, std::forward<Args>(args)...);
}

}  // namespace engine
