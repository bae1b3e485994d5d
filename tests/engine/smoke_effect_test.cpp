/*
 * Follows one large smoke effect through its life by reading the sprites the test renderer
 * recorded: they grow, fade and climb, and the effect is gone at the end.
 */
#include <gtest/gtest.h>

#include "engine/effects.h"
#include "support/harness.h"

namespace {

TEST(SmokeEffect, SwellsRisesAndThinsOutInItsColourThenGoes) {
  testing_support::Harness h(false);
  h.rooms.add("e", [](engine::RoomBuilder&) {});
  h.start("e");
  engine::World& w = *h.world;
  const engine::Colour grey{128, 128, 128};
  auto& smoke = engine::effect_create_below(w, engine::EffectKind::Smoke, 300, 200, engine::EffectSize::Large, grey);
  EXPECT_EQ(smoke.depth, engine::kBelowDepth);
  struct Look {
    double scale, alpha, meanY;
  };
  auto look = [&] {
    Look l{0, 0, 0};
    // Scale and alpha are those of the last sprite, while meanY averages all of them.
    for (const auto& d : h.renderer.sprites) {
      EXPECT_EQ(d.sprite, engine::kEffectGlowSprite);
      EXPECT_TRUE(d.tint == grey);
      l.scale = d.xscale, l.alpha = d.alpha, l.meanY += d.y / h.renderer.sprites.size();
    }
    return l;
  };
  h.frames(1);
  const Look early = look();
  h.frames(smoke.life() / 2);
  const Look later = look();
  EXPECT_GT(later.scale, early.scale);
  EXPECT_LT(later.alpha, early.alpha);
  EXPECT_LT(later.meanY, early.meanY);
  // life() is read before these frames run, while the effect still exists; together with the
  // earlier frames they outlast it.
  h.frames(smoke.life());
  EXPECT_EQ(w.count<engine::Effect>(), 0);
}

}  // namespace
