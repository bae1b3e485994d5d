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
  const int request = nextRequest_++;
  platform_.askText(prompt, initial, [this, request](bool ok, std::string text) {
    postAsync([this, request, ok, text] { eachLive([&](Instance& i) { i.dialogAnswer(request, ok, text); }); });
  });
  return request;
}

void World::room_goto(const std::string& name) { pendingRoom_ = name; }

void World::enterRoom(const std::string& name) {
  roomName_ = name;
  roomSetup_ = RoomSetup{};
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
  const View& v = roomSetup_.views[0];
  input.setRoomPointer(v.roomX(input.frameX()), v.roomY(input.frameY()));
}

void World::runTimers() {
  // Every timer counts down before any handler runs, so that a timer armed by a handler in this phase
  // runs its full count; a due timer that a handler re-arms or disarms first does not fire.
  std::vector<std::pair<Instance*, int>> due;
  for (int timer = 0; timer < kTimerCount; ++timer)
    eachLive([&](Instance& i) {
      if (int& a = i.alarms[timer]; a > 0 && --a == 0) due.emplace_back(&i, timer);
    });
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

namespace {

// Which areas lie in which square of the room, so that an instance is tested only against the areas
// that share a square with it. Areas beyond the room count in its edge squares.
class AreaGrid {
 public:
  void fill(const std::vector<std::optional<Box>>& areas, double width, double height) {
    columns_ = std::max(1L, long(std::ceil(width / kCell)));
    rows_ = std::max(1L, long(std::ceil(height / kCell)));
    // Areas that cover much of the room are kept apart and tried against every instance.
    large_.clear();
    spans_.resize(areas.size());
    starts_.assign(std::size_t(columns_ * rows_ + 1), 0);
    for (std::size_t k = 0; k < areas.size(); ++k) {
      Span& span = spans_[k];
      span = areas[k] ? spanOf(*areas[k]) : Span{};
      if (!areas[k]) continue;
      if (span.cells() > kMostCells) {
        large_.push_back(k);
        span = Span{};
      }
      span.visit(columns_, [&](long cell) { ++starts_[std::size_t(cell + 1)]; });
    }
    for (std::size_t c = 1; c < starts_.size(); ++c) starts_[c] += starts_[c - 1];
    entries_.resize(starts_.back());
    next_.assign(starts_.begin(), starts_.end() - 1);
    for (std::size_t k = 0; k < areas.size(); ++k)
      spans_[k].visit(columns_, [&](long cell) { entries_[next_[std::size_t(cell)]++] = k; });
    seen_.assign(areas.size(), 0);
  }

  // The areas other than `self` overlapping `box`, in creation order.
  void touching(std::size_t self, const Box& box, const std::vector<std::optional<Box>>& areas,
                std::vector<std::size_t>& out) {
    out.clear();
    ++stamp_;
    auto consider = [&](std::size_t k) {
      if (k == self || seen_[k] == stamp_) return;
      seen_[k] = stamp_;
      if (box.overlaps(*areas[k])) out.push_back(k);
    };
    for (const std::size_t k : large_) consider(k);
    spanOf(box).visit(columns_, [&](long cell) {
      for (std::size_t e = starts_[std::size_t(cell)]; e < starts_[std::size_t(cell + 1)]; ++e) consider(entries_[e]);
    });
    std::sort(out.begin(), out.end());
  }

 private:
  static constexpr double kCell = 64;
  static constexpr long kMostCells = 16;
  // The squares a box covers; empty by default.
  struct Span {
    long x0 = 0, x1 = -1, y0 = 0, y1 = -1;
    long cells() const { return (x1 - x0 + 1) * (y1 - y0 + 1); }
    template <class F>
    void visit(long columns, F&& f) const {
      for (long cy = y0; cy <= y1; ++cy)
        for (long cx = x0; cx <= x1; ++cx) f(cy * columns + cx);
    }
  };
  // Clamped before the conversion, so that far-off and negative places land in the edge squares.
  long column(double x) const { return long(std::clamp(x / kCell, 0.0, double(columns_ - 1))); }
  long row(double y) const { return long(std::clamp(y / kCell, 0.0, double(rows_ - 1))); }
  Span spanOf(const Box& b) const { return {column(b.left), column(b.right), row(b.top), row(b.bottom)}; }
  long columns_ = 1, rows_ = 1;
  std::vector<std::size_t> starts_, entries_, large_, next_;
  std::vector<Span> spans_;
  std::vector<unsigned> seen_;
  unsigned stamp_ = 0;
};

}  // namespace

void World::runCollisions() {
  // Only instances with an area can touch. Nothing but a collision handler moves an instance in this
  // phase, so the areas, and which of them touch an instance, are taken again only after one has run.
  std::vector<Instance*> withArea;
  withArea.reserve(instances_.size());
  eachLive([&](Instance& i) {
    if (i.hasMask()) withArea.push_back(&i);
  });
  std::vector<std::optional<Box>> areas(withArea.size());
  // Filled afresh every frame; kept so that its buffers are reused.
  static AreaGrid grid;
  // The grid is filled again only when a handler has moved, removed or reshaped something.
  auto takeAreas = [&] {
    bool changed = false;
    for (std::size_t k = 0; k < withArea.size(); ++k) {
      Instance& i = *withArea[k];
      const std::optional<Box> now = i.alive() && i.hasMask() ? std::optional<Box>(i.boundingBox()) : std::nullopt;
      changed = changed || now != areas[k];
      areas[k] = now;
    }
    if (changed) grid.fill(areas, roomSetup_.width, roomSetup_.height);
  };
  std::vector<std::size_t> touching;  // in creation order
  takeAreas();  // fills the grid: every area is new
  for (std::size_t a = 0; a < withArea.size(); ++a) {
    Instance& self = *withArea[a];
    if (self.collisionHandlers_.empty() || !areas[a]) continue;
    const Box box = *areas[a];
    grid.touching(a, box, areas, touching);
    for (auto& handler : self.collisionHandlers_) {
      std::size_t k = 0;
      while (k < touching.size() && self.alive()) {
        const std::size_t b = touching[k];
        if (!handler.touches(*withArea[b])) {
          ++k;
          continue;
        }
        handler.handle(*withArea[b]);
        takeAreas();
        grid.touching(a, box, areas, touching);
        k = std::size_t(std::upper_bound(touching.begin(), touching.end(), b) - touching.begin());
      }
    }
  }
}

void World::runDraw() {
  renderer_.beginFrame(roomSetup_.clear);
  std::vector<Instance*> order;
  order.reserve(instances_.size());
  for (auto& i : instances_)
    if (i->alive()) order.push_back(i.get());
  std::stable_sort(order.begin(), order.end(), [](Instance* a, Instance* b) { return a->depth > b->depth; });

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
