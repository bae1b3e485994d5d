#include <gtest/gtest.h>

#include "support/harness.h"

namespace {

struct Block : engine::Instance {
  explicit Block(engine::Box area) { mask = area; }
};
struct Target : Block {
  using Block::Block;
};
struct Pusher : Block {
  using Block::Block;
  void create() override {
    onCollision<Target>([](Target& t) { t.x += 100; });
  }
};
struct Toucher : Block {
  using Block::Block;
  int touches = 0;
  void create() override {
    onCollision<Target>([this](Target&) { ++touches; });
  }
};

// Within one collision phase an instance moved by a handler is seen where it now stands.
TEST(CollisionAreas, AHandlerThatMovesAnInstanceIsSeenByTheHandlersAfterIt) {
  testing_support::Harness h(false);
  const engine::Box unit{0, 0, 10, 10};
  h.rooms.add("c", [&](engine::RoomBuilder& b) {
    b.place<Pusher>(0, 0, unit);
    b.place<Target>(0, 0, unit);
    b.place<Toucher>(0, 0, unit);    // where the target was
    b.place<Toucher>(100, 0, unit);  // where it is pushed
  });
  h.start("c");
  h.frames(1);
  std::vector<int> touches;
  h.world->forEach<Toucher>([&](Toucher& t) { touches.push_back(t.touches); });
  EXPECT_EQ(touches, (std::vector<int>{0, 1}));
  EXPECT_EQ(h.world->findFirst<Target>()->x, 100);
}

}  // namespace
