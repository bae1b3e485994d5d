/*
 * Turns the engine's draw calls into stored ones that own their strings, and text back again.
 * Fields are filled by position, so their order must follow the structs' declarations.
 */
#include "backend/sfml/draw_list.h"

namespace sfml {

SpriteCall recorded(const engine::SpriteDraw& d) {
  return {std::string(d.sprite), d.frame, d.x, d.y, d.xscale, d.yscale, d.angle, d.tint, d.alpha};
}

TextCall recorded(const engine::TextDraw& d) {
  return {std::string(d.font), std::string(d.text), d.x, d.y, d.halign, d.valign, d.colour, d.alpha, d.scale, d.lineWidth};
}

engine::TextDraw asDrawn(const TextCall& t) {
  return {t.font, t.text, t.x, t.y, t.halign, t.valign, t.colour, t.alpha, t.scale, t.lineWidth};
}

}  // namespace sfml
