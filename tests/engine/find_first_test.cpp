/*
 * Checks that a world's findFirst query answers with the earliest created live instance of a type,
 * or null when there is none. One test drives two worlds side by side, so an answer kept in one
 * cannot pass for the other's, and asks again after each change to catch a stale answer.
 */
#include <gtest/gtest.h>

#include "support/harness.h"

namespace {

struct Piece : engine::Instance {};
struct Keeper : engine::Instance {
  void create() override { persistent = true; }
};

// findFirst keeps its answer between calls; every creation, destruction and room change must be seen.
TEST(FindFirst, FollowsCreationDestructionRoomChangesAndEachWorld) {
  testing_support::Harness h(false), other(false);
  for (auto* harness : {&h, &other}) {
    harness->rooms.add("a", [](engine::RoomBuilder&) {});
    harness->rooms.add("b", [](engine::RoomBuilder&) {});
    harness->start("a");
  }
  engine::World& w = *h.world;
  EXPECT_EQ(w.findFirst<Piece>(), nullptr);
  Piece& first = w.instance_create<Piece>(0, 0);
  EXPECT_EQ(w.findFirst<Piece>(), &first);
  Piece& second = w.instance_create<Piece>(0, 0);
  EXPECT_EQ(w.findFirst<Piece>(), &first) << "the first in creation order";
  Piece& elsewhere = other.world->instance_create<Piece>(0, 0);
  EXPECT_EQ(other.world->findFirst<Piece>(), &elsewhere);
  EXPECT_EQ(w.findFirst<Piece>(), &first) << "each world its own answer";
  first.instance_destroy();
  EXPECT_EQ(w.findFirst<Piece>(), &second);
  Keeper& keeper = w.instance_create<Keeper>(0, 0);
  w.room_goto("b");
  // room_goto takes effect at the end of the frame, so one must run before the queries. Keeper is
  // still found because its create made it persistent.
  h.frames(1);
  EXPECT_EQ(w.findFirst<Piece>(), nullptr) << "the room's instances left with it";
  EXPECT_EQ(w.findFirst<Keeper>(), &keeper);
}

}  // namespace
