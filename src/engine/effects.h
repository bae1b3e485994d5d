#pragma once
// Simple screen effects: a ring of light that widens and fades (the ellipse), a burst of sparks
// that fly apart and fade (the explosion) and a cloud of soft puffs that swells, rises and thins out
// (the smoke). Each is an instance of its own that removes itself when it
// has played out. They are drawn with the game's light-spot and spark pictures.

#include "engine/instance.h"
#include "engine/renderer.h"

namespace engine {

class World;

enum class EffectKind { Ellipse, Explosion, Smoke };
enum class EffectSize { Small, Medium, Large };

inline constexpr std::string_view kEffectGlowSprite = "spr_mask32";
inline constexpr std::string_view kEffectSparkSprite = "spr_particleFlare";
// Drawn behind every other instance.
inline constexpr int kBelowDepth = 1'000'000;

class Effect : public Instance {
 public:
  Effect(EffectKind kind, EffectSize size, Colour colour, int depth);
  const EffectKind kind;
  const EffectSize size;
  const Colour colour;
  int age = 0;
  int life() const;

  void create() override;
  void step() override;
  void draw() override;

 private:
  int depth_;
};

// The effect at (x, y), under every instance.
Effect& effect_create_below(World& world, EffectKind kind, double x, double y, EffectSize size, Colour colour);

}  // namespace engine
