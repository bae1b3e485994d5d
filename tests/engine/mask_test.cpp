/*
 * Tests collisions between objects that have no picture and take their extent from the mask box
 * set on each one: without masks nothing is met, and with them the answer follows the angle and
 * scale passed in.
 */
#include <gtest/gtest.h>

#include "support/harness.h"

namespace {

struct Pictureless : engine::Instance {};

TEST(OwnCollisionArea, AnObjectWithoutPictureCollidesByItsOwnAreaScaledAndTurned) {
  testing_support::Harness h{false};
  h.rooms.add("r", [](engine::RoomBuilder&) {});
  h.start("r");
  auto& a = h.world->instance_create<Pictureless>(100, 100);
  auto& b = h.world->instance_create<Pictureless>(122, 100);
  EXPECT_FALSE(a.hasMask());
  EXPECT_EQ(h.world->placeMeeting<Pictureless>(a, 100, 100), nullptr);

  a.mask = engine::Box{-20, -5, 20, 5};
  b.mask = engine::Box{-5, -5, 5, 5};
  EXPECT_TRUE(a.hasMask());
  EXPECT_EQ(h.world->placeMeeting<Pictureless>(a, 100, 100), &b);          // reaches x 120, b starts at 117
  EXPECT_EQ(h.world->placeMeeting<Pictureless>(a, 100, 100, 90, 1, 1), nullptr);  // turned upright
  EXPECT_EQ(h.world->placeMeeting<Pictureless>(a, 100, 100, 0, 0.5, 1), nullptr);  // half as long
  // A quarter turn swaps the sides: the 40 by 10 box becomes 10 by 40, so left is -5 and top -20.
  const engine::Box turned = a.boundingBoxAt(0, 0, 90, 1, 1);
  EXPECT_DOUBLE_EQ(turned.left, -5);
  EXPECT_DOUBLE_EQ(turned.top, -20);
}

}  // namespace
