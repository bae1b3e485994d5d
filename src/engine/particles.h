#pragma once
// A small particle system: particle kinds describe how a particle looks and moves over its life; a
// system owns the live particles, updates them each step and draws them as one instance.

#include <string>
#include <vector>

#include "engine/instance.h"
#include "engine/renderer.h"

namespace engine {

struct ParticleKind {
  std::string sprite;  // the shape
  double sizeMin = 1, sizeMax = 1, sizeGrowth = 0;
  Colour colourFrom = kWhite, colourTo = kWhite;
  bool colourMix = false;  // true: one colour drawn between the two at birth; false: from one to the other over life
  double alphaFrom = 1, alphaTo = 1;
  int lifeMin = 30, lifeMax = 30;
  double speedMin = 0, speedMax = 0, speedChange = 0;
  double directionMin = 0, directionMax = 0;  // degrees, counter-clockwise
  double gravity = 0, gravityDirection = 270;
  const ParticleKind* onDeath = nullptr;  // one particle of this kind is left where each one dies
};

class ParticleSystem : public Instance {
 public:
  struct Particle {
    const ParticleKind* kind = nullptr;
    double x = 0, y = 0, size = 1, speed = 0, direction = 0, vx = 0, vy = 0;
    Colour colour;
    int age = 0, life = 0;
  };

  // `count` particles of `kind` inside the ellipse of radii rx, ry around (cx, cy).
  void burst(const ParticleKind& kind, double cx, double cy, double rx, double ry, int count);
  void spawn(const ParticleKind& kind, double px, double py);
  void step() override;
  void draw() override;
  const std::vector<Particle>& particles() const { return particles_; }

 private:
  std::vector<Particle> particles_;
};

}  // namespace engine
