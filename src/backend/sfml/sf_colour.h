#pragma once
// The engine's colour and opacity as SFML's colour.

#include <SFML/Graphics/Color.hpp>
#include <algorithm>

#include "engine/renderer.h"

namespace sfml {

inline sf::Color sfColour(engine::Colour c, double alpha = 1) {
  return sf::Color(c.r, c.g, c.b, static_cast<sf::Uint8>(std::clamp(alpha, 0.0, 1.0) * 255.0 + 0.5));
}

}  // namespace sfml
