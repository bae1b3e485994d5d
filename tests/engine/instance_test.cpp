/*
 * Covers how instances live in a world: timers, persistence across rooms, inherited handlers,
 * creation and destruction, and motion by speed or along a path. The fixture registers two rooms;
 * each test starts one of them or a room of its own, runs a set number of frames and reads the
 * state its instances are left in.
 */
#include <gtest/gtest.h>

#include "support/harness.h"

namespace {

struct Counter : engine::Instance {
  int fired[engine::kTimerCount] = {};
  long firedAt = -1;
  // The timers share firedAt, which holds the frame of the latest firing and is -1 before the
  // first.
  void alarm(int n) override {
    ++fired[n];
    firedAt = world().frameCount();
  }
};

struct Parent : engine::Instance {
  int steps = 0;
  void step() override { ++steps; }
};
struct Child : Parent {};
struct OwnStep : Parent {
  int own = 0;
  void step() override {
    // The override replaces the inherited handler, so without this call steps would stay 0 for
    // OwnStep and the check over all Parent instances would fail.
    Parent::step();
    ++own;
  }
};

struct Keeper : engine::Instance {
  int roomStarts = 0;
  void create() override { persistent = true; }
  void roomStart() override { ++roomStarts; }
};

class Rooms : public ::testing::Test {
 protected:
  testing_support::Harness h{false};
  void SetUp() override {
    h.rooms.add("a", [](engine::RoomBuilder& b) {
      b.place<Keeper>(0, 0);
      b.place<Counter>(0, 0);
    });
    h.rooms.add("b", [](engine::RoomBuilder& b) { b.place<Parent>(0, 0); });
  }
};

TEST_F(Rooms, TimerFiresExactlyNFramesLaterAndZeroOrLessDisarms) {
  h.start("a");
  auto* c = h.world->findFirst<Counter>();
  const long armedAt = h.world->frameCount();
  c->setAlarm(0, 3);
  c->setAlarm(1, 2);
  c->setAlarm(1, 0);  // disarmed before it fires
  c->setAlarm(2, -5);
  h.frames(10);
  EXPECT_EQ(c->fired[0], 1);
  EXPECT_EQ(c->firedAt, armedAt + 3);
  EXPECT_EQ(c->fired[1], 0);
  EXPECT_EQ(c->fired[2], 0);
}

// The first two firings re-arm the timer and the third does not, so 20 frames, far more than three
// waits of 2, still leave the count at 3.
TEST_F(Rooms, TimerReArmedInItsOwnHandlerFiresAgain) {
  struct Repeater : engine::Instance {
    int count = 0;
    void alarm(int) override {
      if (++count < 3) setAlarm(5, 2);
    }
  };
  h.rooms.add("r", [](engine::RoomBuilder& b) { b.place<Repeater>(0, 0).setAlarm(5, 2); });
  h.start("r");
  h.frames(20);
  EXPECT_EQ(h.world->findFirst<Repeater>()->count, 3);
}

TEST_F(Rooms, PersistentInstancesSurviveRoomChangesAndSeeRoomStart) {
  h.start("a");
  h.world->room_goto("b");
  EXPECT_TRUE(h.world->exists<Counter>()) << "the change waits for the end of the frame";
  h.frames(1);
  EXPECT_EQ(h.world->room(), "b");
  EXPECT_FALSE(h.world->exists<Counter>());
  ASSERT_TRUE(h.world->exists<Keeper>());
  EXPECT_EQ(h.world->findFirst<Keeper>()->roomStarts, 2);
  EXPECT_TRUE(h.world->exists<Parent>());
}

TEST_F(Rooms, ChildrenInheritHandlersAndMatchQueriesByParent) {
  h.rooms.add("family", [](engine::RoomBuilder& b) {
    b.place<Parent>(0, 0);
    b.place<Child>(0, 0);
    b.place<OwnStep>(0, 0);
  });
  h.start("family");
  h.frames(2);
  EXPECT_EQ(h.world->count<Parent>(), 3);
  EXPECT_EQ(h.world->count<Child>(), 1);
  h.world->forEach<Parent>([](Parent& p) { EXPECT_EQ(p.steps, 2); });
  EXPECT_EQ(h.world->findFirst<OwnStep>()->own, 2);
}

TEST_F(Rooms, CreationAndDestructionRunTheirHandlersAtOnce) {
  struct Noted : engine::Instance {
    // Points to a flag outside the instance, so the result can be read without touching the
    // destroyed object.
    bool* destroyed;
    explicit Noted(bool* d) : destroyed(d) {}
    void destroy() override { *destroyed = true; }
  };
  h.start("a");
  bool destroyed = false;
  auto& n = h.world->instance_create<Noted>(5, 6, &destroyed);
  EXPECT_EQ(n.x, 5);
  EXPECT_TRUE(h.world->exists<Noted>());
  n.instance_destroy();
  EXPECT_TRUE(destroyed);
  EXPECT_FALSE(h.world->exists<Noted>()) << "a destroyed instance leaves the queries at once";
  h.frames(1);
}

// Direction 90 at speed 5 takes 10 pixels off y in two frames, as y grows downwards; the tolerance
// allows for rounding when the angle becomes a step.
TEST_F(Rooms, MotionMovesAlongDirectionCounterClockwise) {
  h.start("a");
  auto* c = h.world->findFirst<Counter>();
  c->x = 100, c->y = 100, c->speed = 5, c->direction = 90;
  h.frames(2);
  EXPECT_NEAR(c->x, 100, 1e-9);
  EXPECT_NEAR(c->y, 90, 1e-9) << "90 degrees is up the screen";
}

TEST_F(Rooms, PathEndsAtItsLastPointAndReportsArrival) {
  struct Walker : engine::Instance {
    int ends = 0;
    void pathEnd() override { ++ends; }
  };
  h.rooms.add("p", [](engine::RoomBuilder& b) { b.place<Walker>(0, 0).path_start({{0, 0}, {10, 0}, {10, 10}}, 4); });
  h.start("p");
  h.frames(4);
  auto* w = h.world->findFirst<Walker>();
  // Ten of the 16 pixels go along the first leg and the other six down the second, hence y = 6.
  // The fifth frame covers the last 4 and lands exactly on the end.
  EXPECT_EQ(w->y, 6) << "20 pixels of path at 4 a frame: 16 after four frames";
  h.frames(1);
  EXPECT_EQ(w->x, 10);
  EXPECT_EQ(w->y, 10);
  EXPECT_EQ(w->ends, 1);
  EXPECT_FALSE(w->onPath());
}

}  // namespace
