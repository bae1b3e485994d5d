/*
 * Follows two engine effects through a harness room from creation to removal, checking their
 * depth, sprites and tints, and that each leaves the world once its life has run out.
 */
#include <gtest/gtest.h>

#include "engine/effects.h"
#include "support/harness.h"

namespace {

TEST(Effects, PlayUnderEverythingAndRemoveThemselvesWhenDone) {
  testing_support::Harness h(false);
  h.rooms.add("e", [](engine::RoomBuilder&) {});
  h.start("e");
  engine::World& w = *h.world;
  auto& ring = engine::effect_create_below(w, engine::EffectKind::Ellipse, 100, 50, engine::EffectSize::Medium, {0, 255, 255});
  auto& burst = engine::effect_create_below(w, engine::EffectKind::Explosion, 10, 5, engine::EffectSize::Small, {1, 2, 3});
  EXPECT_EQ(ring.depth, engine::kBelowDepth);
  const int ringLife = ring.life(), burstLife = burst.life();
  // The count of 1 further down holds only if the ring outlives the burst.
  ASSERT_GT(ringLife, burstLife);
  h.frames(1);
  EXPECT_TRUE(h.renderer.drew(std::string(engine::kEffectGlowSprite)));
  EXPECT_TRUE(h.renderer.drew(std::string(engine::kEffectSparkSprite)));
  for (const auto& d : h.renderer.sprites) EXPECT_TRUE(d.tint == (engine::Colour{0, 255, 255}) || d.tint == (engine::Colour{1, 2, 3}));
  // One frame has already run, so these bring the total to exactly burstLife.
  h.frames(burstLife - 1);
  EXPECT_EQ(w.count<engine::Effect>(), 1);
  h.frames(ringLife - burstLife);
  EXPECT_EQ(w.count<engine::Effect>(), 0);
}

}  // namespace
