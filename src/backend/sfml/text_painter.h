#pragma once
// Draws and measures the game's text: captions split at "#", wrapped to a width, aligned as asked,
// rendered at the face's base size times the draw's scale. Sizes and positions are in frame units;
// the glyphs are rasterised at the drawing surface's own resolution, so they stay sharp.

#include <SFML/Graphics/RenderTarget.hpp>
#include <string_view>

#include "backend/sfml/font_set.h"
#include "engine/renderer.h"

namespace sfml {

class TextPainter {
 public:
  explicit TextPainter(FontSet& fonts) : fonts_(fonts) {}

  // Surface pixels per frame unit.
  void setPixelScale(double scale) { pixelScale_ = scale; }

  void draw(sf::RenderTarget& target, const engine::TextDraw& d);
  // The widest line of the caption at the given scale, in frame pixels.
  double width(std::string_view font, std::string_view text, double scale = 1);
  // The height of one line at the given scale.
  double lineHeight(std::string_view font, double scale = 1);

 private:
  sf::Text typeset(const sf::Font& font, std::string_view fontName, double scale) const;

  FontSet& fonts_;
  double pixelScale_ = 1;
};

}  // namespace sfml
