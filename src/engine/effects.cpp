/*
 * Plays a short effect as an instance that ages by one on each step and destroys itself when its
 * life is over. The kind decides how long it lasts and what shape is drawn, the size how far it
 * spreads. Drawing works everything out afresh from the age and the constant fields, so only
 * step() moves an effect on.
 */
#include "engine/effects.h"

#include <cmath>

#include "engine/world.h"

namespace engine {
namespace {

constexpr int kEllipseFrames = 30, kExplosionFrames = 24, kSmokeFrames = 45;
constexpr int kRingSpots = 14, kSparks = 9, kPuffs = 5;

double reach(EffectSize size) {
  switch (size) {
    case EffectSize::Small: return 30;
    case EffectSize::Medium: return 60;
    case EffectSize::Large: return 110;
  }
  return 60;
}

}  // namespace

Effect::Effect(EffectKind kind, EffectSize size, Colour colour, int depth)
    : kind(kind), size(size), colour(colour), depth_(depth) {}

int Effect::life() const {
  switch (kind) {
    case EffectKind::Ellipse: return kEllipseFrames;
    case EffectKind::Explosion: return kExplosionFrames;
    case EffectKind::Smoke: return kSmokeFrames;
  }
  // A value outside the three kinds lives as long as an explosion, and the last branch of draw()
  // also draws it as one.
  return kExplosionFrames;
}

void Effect::create() { depth = depth_; }

void Effect::step() {
  if (++age >= life()) instance_destroy();
}

void Effect::draw() {
  const double t = double(age) / life();
  const double fade = 1 - t;
  SpriteDraw d;
  d.tint = colour;
  if (kind == EffectKind::Ellipse) {
    // A flat ring: twice as wide as it is high, widening as it fades.
    const double rx = reach(size) * (0.3 + 0.7 * t), ry = rx / 2;
    d.sprite = kEffectGlowSprite;
    d.xscale = d.yscale = 0.35;
    d.alpha = fade;
    for (int k = 0; k < kRingSpots; ++k) {
      const double a = 2 * M_PI * k / kRingSpots;
      d.x = x + rx * std::cos(a), d.y = y + ry * std::sin(a);
      world().renderer().drawSprite(d);
    }
  } else if (kind == EffectKind::Smoke) {
    // Puffs round the centre that swell and drift apart and upwards, thinning as they go.
    const double r = reach(size) * (0.15 + 0.35 * std::sqrt(t));
    d.sprite = kEffectGlowSprite;
    // Medium reaches 60, so its puffs grow from scale 0.8 towards 1.7; the other sizes scale in
    // proportion.
    d.xscale = d.yscale = reach(size) / 60 * (0.8 + 0.9 * t);
    d.alpha = 0.8 * fade;
    for (int k = 0; k < kPuffs; ++k) {
      const double a = 2 * M_PI * k / kPuffs;
      d.x = x + r * std::cos(a), d.y = y + r * std::sin(a) * 0.6 - reach(size) * 0.3 * t;
      world().renderer().drawSprite(d);
    }
  } else {
    // The square root makes the burst fast at first: at age 6 of 24, t is 0.25 and the sparks are
    // already halfway out.
    const double r = reach(size) * std::sqrt(t);
    d.sprite = kEffectGlowSprite;
    d.xscale = d.yscale = 0.8 * fade + 0.2;
    d.alpha = fade;
    d.x = x, d.y = y;
    world().renderer().drawSprite(d);
    d.sprite = kEffectSparkSprite;
    d.xscale = d.yscale = 0.3 + 0.2 * fade;
    for (int k = 0; k < kSparks; ++k) {
      // Odd sparks are turned half a place further, which breaks up the even ring: the angles run
      // 0, 60, 80, 140, 160 degrees and so on.
      const double a = 2 * M_PI * (k + 0.5 * (k % 2)) / kSparks;
      d.x = x + r * std::cos(a), d.y = y + r * std::sin(a);
      d.angle = a * 180 / M_PI;
      world().renderer().drawSprite(d);
    }
  }
}

Effect& effect_create_below(World& world, EffectKind kind, double x, double y, EffectSize size, Colour colour) {
  return world.instance_create<Effect>(x, y, kind, size, colour, kBelowDepth);
}

}  // namespace engine
