/*
 * Lays out captions and draws or measures them in frame units, while their glyphs are rasterised
 * at the surface's resolution. Drawing and measuring build their text through the same typeset
 * step, so both see the same glyph size. A caption is split into lines, wrapped to the draw's
 * width when drawn, and each line is then aligned by its pen travel.
 */
#include "backend/sfml/text_painter.h"

#include <SFML/Graphics/Text.hpp>
#include <algorithm>
#include <cmath>

#include "backend/sfml/caption_lines.h"
#include "backend/sfml/sf_colour.h"
#include "engine/fonts.h"

namespace sfml {
namespace {

unsigned pixelSize(std::string_view font, double scale) {
  // The sign of the scale is dropped and the size never falls below one pixel: base 20 at scale
  // 1.5 gives 30.
  return static_cast<unsigned>(std::max(1.0, std::round(engine::fonts::baseSize(font) * std::abs(scale))));
}

sf::String fromUtf8(std::string_view s) { return sf::String::fromUtf8(s.begin(), s.end()); }

// The pen's travel over the line, which is what alignment needs (the ink may be narrower), in frame
// units: the text's own scale takes it back from surface pixels.
double penTravel(sf::Text& text, std::string_view line) {
  // The string stays set afterwards, and draw relies on that to paint the line it has just
  // measured.
  text.setString(fromUtf8(line));
  // The position is taken off because the text still stands where the previous line was drawn.
  return text.findCharacterPos(text.getString().getSize()).x - text.getPosition().x;
}

}  // namespace

sf::Text TextPainter::typeset(const sf::Font& font, std::string_view fontName, double scale) const {
  sf::Text text;
  text.setFont(font);
  text.setCharacterSize(pixelSize(fontName, scale * pixelScale_));
  // Undoes the enlargement: at 1.5 pixels per unit, 30-pixel glyphs span 20 units.
  text.setScale(static_cast<float>(1 / pixelScale_), static_cast<float>(1 / pixelScale_));
  return text;
}

void TextPainter::draw(sf::RenderTarget& target, const engine::TextDraw& d) {
  const sf::Font* font = fonts_.find(d.font);
  if (!font || d.text.empty()) return;
  sf::Text text = typeset(*font, d.font, d.scale);
  text.setFillColor(sfColour(d.colour, d.alpha));

  const std::vector<std::string> lines =
      wrapLines(splitCaption(d.text), d.lineWidth, [&](std::string_view line) { return penTravel(text, line); });
  const double step = font->getLineSpacing(text.getCharacterSize()) / pixelScale_;
  const double block = step * static_cast<double>(lines.size());
  double top = d.y;
  if (d.valign == engine::VAlign::Middle) top -= block / 2;
  if (d.valign == engine::VAlign::Bottom) top -= block;

  // Whole surface pixels keep the glyphs sharp.
  const auto snapped = [this](double at) { return static_cast<float>(std::round(at * pixelScale_) / pixelScale_); };
  for (const std::string& line : lines) {
    const double w = penTravel(text, line);
    double left = d.x;
    if (d.halign == engine::HAlign::Centre) left -= w / 2;
    if (d.halign == engine::HAlign::Right) left -= w;
    // Only the drawn position is rounded; top keeps its fraction, so rounding errors don't add up
    // over the lines.
    text.setPosition(snapped(left), snapped(top));
    target.draw(text);
    top += step;
  }
}

double TextPainter::width(std::string_view fontName, std::string_view caption, double scale) {
  const sf::Font* font = fonts_.find(fontName);
  if (!font) return 0;
  sf::Text text = typeset(*font, fontName, scale);
  double widest = 0;
  // Splits without wrapping, so this is the width before any line limit.
  for (const std::string& line : splitCaption(caption)) widest = std::max(widest, penTravel(text, line));
  return widest;
}

double TextPainter::lineHeight(std::string_view fontName, double scale) {
  const sf::Font* font = fonts_.find(fontName);
  return font ? font->getLineSpacing(pixelSize(fontName, scale * pixelScale_)) / pixelScale_ : 0;
}

}  // namespace sfml
