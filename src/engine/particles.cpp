/*
 * Runs particles from birth to death on the world's random numbers. spawn rolls the starting
 * values, burst calls it for scattered points, step moves and ages the list, and draw turns age
 * into colour and alpha. A particle points at its ParticleKind instead of copying it, so the kind
 * must outlive it.
 */
#include "engine/particles.h"

#include <cmath>

#include "engine/world.h"

namespace engine {
namespace {

// The difference is taken as int, so a falling channel works: 200 to 100 at 0.25 gives 175.
std::uint8_t lerp(std::uint8_t a, std::uint8_t b, double t) {
  return static_cast<std::uint8_t>(std::lround(a + (b - a) * t));
}

Colour mix(Colour a, Colour b, double t) { return {lerp(a.r, b.r, t), lerp(a.g, b.g, t), lerp(a.b, b.b, t)}; }

}  // namespace

void ParticleSystem::spawn(const ParticleKind& kind, double px, double py) {
  Random& r = world().random;
  Particle p;
  p.kind = &kind;
  p.x = px, p.y = py;
  p.size = kind.sizeMin + r.random(kind.sizeMax - kind.sizeMin);
  p.speed = kind.speedMin + r.random(kind.speedMax - kind.speedMin);
  p.direction = kind.directionMin + r.random(kind.directionMax - kind.directionMin);
  p.colour = kind.colourMix ? mix(kind.colourFrom, kind.colourTo, r.random(1.0)) : kind.colourFrom;
  p.life = r.irandomRange(kind.lifeMin, kind.lifeMax);
  particles_.push_back(p);
}

void ParticleSystem::burst(const ParticleKind& kind, double cx, double cy, double rx, double ry, int count) {
  Random& r = world().random;
  for (int i = 0; i < count; ++i) {
    // The square root spreads points evenly over the area; a plain random radius would crowd them
    // at the centre.
    const double angle = r.random(2 * M_PI), radius = std::sqrt(r.random(1.0));
    spawn(kind, cx + std::cos(angle) * rx * radius, cy + std::sin(angle) * ry * radius);
  }
}

void ParticleSystem::step() {
  // Successors wait here because spawn appends to particles_, which could reallocate it under the
  // loop; they first move next step.
  std::vector<Particle> born;
  for (Particle& p : particles_) {
    const ParticleKind& k = *p.kind;
    const double rad = p.direction * M_PI / 180.0;
    const double grav = k.gravityDirection * M_PI / 180.0;
    p.vx += k.gravity * std::cos(grav);
    // y grows downwards: at 270 degrees the sine is -1, so positive gravity raises vy and the
    // particle falls.
    p.vy -= k.gravity * std::sin(grav);
    p.x += p.speed * std::cos(rad) + p.vx;
    p.y -= p.speed * std::sin(rad) - p.vy;
    p.speed = std::max(0.0, p.speed + k.speedChange);
    p.size = std::max(0.0, p.size + k.sizeGrowth);
    if (++p.age >= p.life && k.onDeath) born.push_back(p);
  }
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.life; });
  for (const Particle& dead : born) spawn(*dead.kind->onDeath, dead.x, dead.y);
}

void ParticleSystem::draw() {
  for (const Particle& p : particles_) {
    const ParticleKind& k = *p.kind;
    const double t = p.life > 0 ? static_cast<double>(p.age) / p.life : 1;
    SpriteDraw d;
    d.sprite = k.sprite;
    d.x = p.x, d.y = p.y;
    d.xscale = d.yscale = p.size;
    d.tint = k.colourMix ? p.colour : mix(k.colourFrom, k.colourTo, t);
    d.alpha = k.alphaFrom + (k.alphaTo - k.alphaFrom) * t;
    world().renderer().drawSprite(d);
  }
}

}  // namespace engine
