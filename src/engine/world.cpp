#include "engine/world.h"

#include <algorithm>
#include <cmath>

#include "engine/platform.h"

namespace engine {

World::World(Renderer& renderer, Audio& audio, Platform& platform, RoomRegistry& rooms)
    : renderer_(renderer), audio_(audio), platform_(platform), rooms_(rooms) {}

World::~World() = default;

common::PlatformKind World::platformKind() const { return platform_.kind(); }

void World::adopt(std::unique_ptr<Instance> instance, double x, double y) {
  Instance& i = *instance;
  i.world_ = this;
  i.id = nextId_++;
  i.x = i.xstart = i.xprevious = x;
  i.y = i.ystart = i.yprevious = y;
  for (int& a : i.alarms) a = -1;
  instances_.push_back(std::move(instance));
  instancesChanged();
  i.create();
}

void World::instance_destroy(Instance& instance) {
  if (!instance.alive_) return;
  instance.alive_ = false;
  instancesChanged();
  instance.destroy();
}

Instance* World::find(InstanceId id) {
  if (id == kNoone) return nullptr;
  for (auto& i : instances_)
    if (i->id == id && i->alive()) return i.get();
  return nullptr;
}

void World::start(const std::string& firstRoom) {
  started_ = true;
  enterRoom(firstRoom);
  eachLive([](Instance& i) { i.gameStart(); });
  eachLive([](Instance& i) { i.roomStart(); });
  sweepDead();
}

void World::game_end() {
  if (ended_) return;
  eachLive([](Instance& i) { i.gameEnd(); });
  ended_ = true;
}

int World::get_string_async(const std::string& prompt, const std::string& initial) {
  const int request = newRequestNumber();
  platform_.askText(prompt, initial, [this, request](bool ok, std::string text) {
    postAsync([this, request, ok, text] { eachLive([&](Instance& i) { i.dialogAnswer(request, ok, text); }); });
  });
  return request;
}

void World::room_goto(const std::string& name) { pendingRoom_ = name; }

void World::enterRoom(const std::string& name) {
  roomName_ = name;
  roomSetup_ = RoomSetup{};
  areasFilled_ = false;  // the grid is cut to the room's size
  RoomBuilder builder(*this);
  rooms_.build(name)(builder);
  if (const RoomStartFn& code = rooms_.creationCode(name)) code(*this);
}

void World::changeRoomNow() {
  const std::string target = *pendingRoom_;
  pendingRoom_.reset();
  eachLive([](Instance& i) { i.roomEnd(); });
  // Every instance but the persistent ones leaves with the room, without its destroy handler.
  for (auto& i : instances_)
    if (!i->persistent) i->alive_ = false;
  instancesChanged();
  sweepDead();
  enterRoom(target);
  eachLive([](Instance& i) { i.roomStart(); });
  sweepDead();
}

void World::sweepDead() {
  std::erase_if(instances_, [](const std::unique_ptr<Instance>& i) { return !i->alive(); });
}

void World::mapPointer() {
  if (!roomSetup_.viewsEnabled) {
    input.setRoomPointer(input.frameX(), input.frameY());
    return;
  }
  // Every press is taken where it is seen: through the view drawn on top at that point of the frame.
  const View* seenIn = viewAtFramePoint(roomSetup_, input.frameX(), input.frameY());
  const View& v = seenIn ? *seenIn : roomSetup_.views[0];
  input.setRoomPointer(v.roomX(input.frameX()), v.roomY(input.frameY()));
}

void World::runTimers() {
  // Every timer counts down before any handler runs, so that a timer armed by a handler in this phase
  // runs its full count; a due timer that a handler re-arms or disarms first does not fire.
  // Most instances have no timer armed, so those that have are picked out first; timers still fire
  // timer by timer, each in creation order.
  std::vector<Instance*>& armed = armedBuffer_;
  armed.clear();
  eachLive([&](Instance& i) {
    if (std::any_of(i.alarms.begin(), i.alarms.end(), [](int a) { return a > 0; })) armed.push_back(&i);
  });
  std::vector<std::pair<Instance*, int>>& due = dueBuffer_;
  due.clear();
  for (int timer = 0; timer < kTimerCount; ++timer)
    for (Instance* i : armed)
      if (int& a = i->alarms[timer]; a > 0 && --a == 0) due.emplace_back(i, timer);
  for (const auto& [instance, timer] : due) {
    int& a = instance->alarms[timer];
    if (!instance->alive() || a != 0) continue;
    a = -1;
    instance->alarm(timer);
  }
}

void World::runInput() {
  const double px = input.pointerX(), py = input.pointerY();
  auto under = [&](Instance& i) { return i.hasMask() && i.boundingBox().contains(px, py); };
  if (input.leftPressed()) {
    eachLive([&](Instance& i) {
      if (under(i)) i.press();
    });
    eachLive([](Instance& i) { i.pressAnywhere(); });
  }
  if (input.rightPressed()) eachLive([](Instance& i) { i.rightPressAnywhere(); });
  if (input.leftHeld()) eachLive([](Instance& i) { i.heldAnywhere(); });
  if (input.leftReleased()) {
    eachLive([&](Instance& i) {
      if (under(i)) i.release();
    });
    eachLive([](Instance& i) { i.releaseAnywhere(); });
  }
  if (input.keyPressed(Key::F1)) eachLive([](Instance& i) { i.keyF1(); });
  if (input.anyKeyPressed()) eachLive([](Instance& i) { i.anyKey(); });
}

void World::runMotion() {
  eachLive([](Instance& i) {
    i.xprevious = i.x, i.yprevious = i.y;
    if (i.speed != 0) {
      const double rad = i.direction * M_PI / 180.0;
      i.x += i.speed * std::cos(rad);
      i.y -= i.speed * std::sin(rad);
    }
    if (i.image_speed != 0 && !i.sprite_index.empty()) i.image_index += i.image_speed;
  });
  eachLive([](Instance& i) {
    if (i.path_.empty()) return;
    i.pathTravelled_ += i.pathSpeed_;
    double left = i.pathTravelled_;
    for (std::size_t k = 1; k < i.path_.size(); ++k) {
      const auto [ax, ay] = i.path_[k - 1];
      const auto [bx, by] = i.path_[k];
      const double len = std::hypot(bx - ax, by - ay);
      if (left < len) {
        const double f = len > 0 ? left / len : 1;
        i.x = ax + (bx - ax) * f, i.y = ay + (by - ay) * f;
        return;
      }
      left -= len;
    }
    i.x = i.path_.back().first, i.y = i.path_.back().second;
    i.path_.clear();
    i.pathEnd();
  });
}

void World::runCollisions() {
  // Only instances with an area can touch. Nothing but a collision handler moves an instance in this
  // phase, so the areas, and which of them touch an instance, are taken again only after one has run.
  // The areas are kept from the last frame, as the grid was filled from them: while they stay the same
  // (the grid holds their places in the list, not the instances) the grid stands as it is.
  std::vector<Instance*>& withArea = withArea_;
  std::vector<std::optional<Box>>& areas = areas_;
  std::vector<std::optional<Box>>& fresh = freshAreas_;
  withArea.clear();
  fresh.clear();
  eachLive([&](Instance& i) {
    if (const std::optional<Box> area = i.collisionArea()) withArea.push_back(&i), fresh.push_back(area);
  });
  if (!areasFilled_ || fresh != areas) {
    areas.swap(fresh);
    collisionGrid_.fill(areas, roomSetup_.width, roomSetup_.height);
    areasFilled_ = true;
  }
  auto takeAreas = [&] {
    bool changed = false;
    for (std::size_t k = 0; k < withArea.size(); ++k) {
      const std::optional<Box> area = withArea[k]->alive() ? withArea[k]->collisionArea() : std::nullopt;
      changed = changed || area != areas[k];
      areas[k] = area;
    }
    if (changed) collisionGrid_.fill(areas, roomSetup_.width, roomSetup_.height);
  };
  for (std::size_t a = 0; a < withArea.size(); ++a) {
    Instance& self = *withArea[a];
    if (self.collisionHandlers_.empty() || !areas[a]) continue;
    const Box box = *areas[a];
    // In creation order; asked again after every handler, which may have moved anything.
    const std::vector<std::size_t>* touching = &collisionGrid_.touching(a, box, areas);
    for (auto& handler : self.collisionHandlers_) {
      std::size_t k = 0;
      while (k < touching->size() && self.alive()) {
        const std::size_t b = (*touching)[k];
        if (!handler.touches(*withArea[b])) {
          ++k;
          continue;
        }
        handler.handle(*withArea[b]);
        takeAreas();
        touching = &collisionGrid_.touching(a, box, areas);
        k = std::size_t(std::upper_bound(touching->begin(), touching->end(), b) - touching->begin());
      }
    }
  }
}

// Larger depth first, then creation order (ids grow with creation), as a stable sort by depth gives.
// Kept between frames: gathered again when an instance comes or goes, sorted again when a depth changes.
const std::vector<Instance*>& World::drawOrder() {
  if (drawOrderGeneration_ != generation_) {
    drawOrder_.clear();
    for (auto& i : instances_)
      if (i->alive()) drawOrder_.push_back(i.get());
    drawOrderGeneration_ = generation_;
  }
  auto deeperFirst = [](const Instance* a, const Instance* b) {
    return a->depth != b->depth ? a->depth > b->depth : a->id < b->id;
  };
  if (!std::is_sorted(drawOrder_.begin(), drawOrder_.end(), deeperFirst))
    std::sort(drawOrder_.begin(), drawOrder_.end(), deeperFirst);
  return drawOrder_;
}

void World::runDraw() {
  renderer_.beginFrame(roomSetup_.clear);
  const std::vector<Instance*>& order = drawOrder();

  auto drawRoom = [&] {
    for (const BackgroundLayer& layer : roomSetup_.backgrounds)
      if (layer.visible)
        renderer_.drawBackground(layer.sprite, layer.x, layer.y, layer.stretch ? roomSetup_.width : 0,
                                 layer.stretch ? roomSetup_.height : 0);
    for (Instance* i : order)
      if (i->alive() && i->visible) i->draw();
  };
  if (roomSetup_.viewsEnabled) {
    for (std::size_t n = 0; n < roomSetup_.views.size(); ++n) {
      const View& v = roomSetup_.views[n];
      if (!v.visible) continue;
      viewCurrent_ = static_cast<int>(n);
      renderer_.beginView(v);
      drawRoom();
      renderer_.endView();
    }
    viewCurrent_ = 0;
  } else {
    View whole{true, 0, 0, double(roomSetup_.width), double(roomSetup_.height), 0, 0, double(roomSetup_.width),
               double(roomSetup_.height)};
    renderer_.beginView(whole);
    drawRoom();
    renderer_.endView();
  }
  renderer_.beginGui();
  for (Instance* i : order)
    if (i->alive() && i->visible) i->drawGui();
  eachLive([](Instance& i) { i.postDraw(); });
  renderer_.endFrame();
}

void World::runFrame() {
  if (ended_) return;
  ++frame_;
  mapPointer();
  eachLive([](Instance& i) { i.beginStep(); });
  runTimers();
  runInput();
  eachLive([](Instance& i) { i.step(); });
  runMotion();
  runCollisions();
  eachLive([](Instance& i) { i.endStep(); });
  sweepDead();
  runDraw();
  // Results that arrive while one is handled wait for the next frame.
  for (std::size_t n = async_.size(); n > 0 && !async_.empty(); --n) {
    auto result = std::move(async_.front());
    async_.pop_front();
    result();
  }
  input.endFrame();
  audio_.update(1.0 / common::kFrameRate);
  sweepDead();
  if (pendingRoom_) changeRoomNow();
}

}  // namespace engine
