/*
 * Compares two frames' draw lists call by call and gives the box of target pixels that may differ.
 * No value means the change cannot be bounded, while a default PixelBox means nothing visible
 * changed. The walk follows the view calls, so each changed call is measured in units, by
 * unitsBox, and mapped to pixels under the view it was drawn in. Its old and new places both join
 * the result.
 */
#include "backend/sfml/damage.h"

#include <SFML/Graphics/Transform.hpp>
#include <algorithm>
#include <cmath>

#include "common/sprite_catalog.h"

namespace sfml {
namespace {

// Smoothing reaches a pixel past a picture's edge; a little more covers rounding.
constexpr int kBleed = 2;

// How room or frame units map onto target pixels under the current view.
struct Look {
  double x = 0, y = 0, perX = 1, perY = 1;  // the view's corner and pixels per unit
  Rect port;                                // drawing is clipped to it
};

struct Box {
  double left, top, right, bottom;
};

// No value means the box lies wholly outside the port and so touches no pixel.
std::optional<PixelBox> onTarget(const Box& box, const Look& look) {
  // With the view's corner at 100, 2 pixels per unit and the port at 10, unit 130 lands on pixel
  // 70.
  const double left = std::max(look.port.x + (box.left - look.x) * look.perX, look.port.x);
  const double top = std::max(look.port.y + (box.top - look.y) * look.perY, look.port.y);
  const double right = std::min(look.port.x + (box.right - look.x) * look.perX, look.port.x + look.port.width);
  const double bottom = std::min(look.port.y + (box.bottom - look.y) * look.perY, look.port.y + look.port.height);
  if (right <= left || bottom <= top) return std::nullopt;
  // Rounds outwards before adding the bleed: 10.4 to 20.2 becomes 8 to 23. This may pass the
  // port's edge; damage cuts the total to the frame.
  return PixelBox{static_cast<int>(std::floor(left)) - kBleed, static_cast<int>(std::floor(top)) - kBleed,
                  static_cast<int>(std::ceil(right)) + kBleed, static_cast<int>(std::ceil(bottom)) + kBleed};
}

std::optional<Box> unitsBox(const SpriteCall& d) {
  const common::SpriteInfo* info = common::findSprite(d.sprite);
  if (!info) return std::nullopt;
  sf::Transform placed;
  // SFML applies the step added last first: the origin moves to zero, then scale, turn and placing
  // follow. Its positive angles turn clockwise on screen, so the sign is flipped for angles that
  // count the other way.
  placed.translate(static_cast<float>(d.x), static_cast<float>(d.y));
  placed.rotate(static_cast<float>(-d.angle));
  placed.scale(static_cast<float>(d.xscale), static_cast<float>(d.yscale));
  placed.translate(static_cast<float>(-info->xorigin), static_cast<float>(-info->yorigin));
  // Gives the upright box around the turned picture: 20 by 10 with its origin in the middle, at
  // (100, 50) and turned by 90 degrees, covers 95 to 105 across and 40 to 60 down.
  const sf::FloatRect r = placed.transformRect(sf::FloatRect(0, 0, static_cast<float>(info->width), static_cast<float>(info->height)));
  return Box{r.left, r.top, r.left + r.width, r.top + r.height};
}

std::optional<Box> unitsBox(const RectCall& d) {
  // The corners may come in either order; onTarget needs left below right.
  return Box{std::min(d.x1, d.x2), std::min(d.y1, d.y2), std::max(d.x1, d.x2), std::max(d.y1, d.y2)};
}

std::optional<Box> unitsBox(const BackgroundCall& d) {
  const common::SpriteInfo* info = common::findSprite(d.sprite);
  if (!info) return std::nullopt;
  // A size of zero or less means the picture's own size.
  return Box{d.x, d.y, d.x + (d.width > 0 ? d.width : info->width), d.y + (d.height > 0 ? d.height : info->height)};
}

void grow(std::optional<PixelBox>& into, const std::optional<PixelBox>& box) {
  if (!box) return;
  if (!into) into = box;
  else into = PixelBox{std::min(into->left, box->left), std::min(into->top, box->top), std::max(into->right, box->right),
                       std::max(into->bottom, box->bottom)};
}

// Where the call used to draw must be repainted as well as where it draws now, or a moved sprite
// would leave its old image behind.
template <class Call>
void both(std::optional<PixelBox>& into, const Call& before, const Call& now, const Look& look) {
  if (const auto box = unitsBox(before)) grow(into, onTarget(*box, look));
  if (const auto box = unitsBox(now)) grow(into, onTarget(*box, look));
}

}  // namespace

std::optional<PixelBox> damage(const DrawList& before, const DrawList& now, const Rect& area, int frameWidth, int frameHeight) {
  if (before.clear != now.clear || before.calls.size() != now.calls.size() || frameWidth <= 0 || frameHeight <= 0)
    return std::nullopt;
  const double perUnit = area.width / frameWidth;
  const Look wholeFrame{0, 0, perUnit, area.height / frameHeight, area};
  Look look = wholeFrame;
  std::optional<PixelBox> changed;
  for (std::size_t k = 0; k < now.calls.size(); ++k) {
    const DrawCall& was = before.calls[k];
    const DrawCall& is = now.calls[k];
    // The std::get calls on was further down rely on this check; with another kind in that place
    // they would throw.
    if (was.index() != is.index()) return std::nullopt;
    if (const auto* seen = std::get_if<ViewCall>(&is)) {
      // A changed view can shift everything drawn under it, so no smaller box would do.
      if (!(was == is)) return std::nullopt;
      const engine::View& v = seen->view;
      // A port without a size fills the area. With the area at 160 and 2 pixels per frame unit, a
      // portX of 50 starts at pixel 260.
      const Rect port = v.portWidth > 0 && v.portHeight > 0
                            ? Rect{area.x + v.portX * perUnit, area.y + v.portY * perUnit, v.portWidth * perUnit, v.portHeight * perUnit}
                            : area;
      if (v.width <= 0 || v.height <= 0) return std::nullopt;
      look = Look{v.x, v.y, port.width / v.width, port.height / v.height, port};
      continue;
    }
    if (std::holds_alternative<WholeFrameCall>(is)) {
      look = wholeFrame;
      continue;
    }
    // Stands after the view handling, because an unchanged view must still update look for the
    // calls behind it.
    if (was == is) continue;
    // Text has no catalogue size to measure a box from, so changed text gives up on a bound.
    if (std::holds_alternative<TextCall>(is)) return std::nullopt;
    if (const auto* sprite = std::get_if<SpriteCall>(&is)) both(changed, std::get<SpriteCall>(was), *sprite, look);
    else if (const auto* rect = std::get_if<RectCall>(&is)) both(changed, std::get<RectCall>(was), *rect, look);
    else if (const auto* background = std::get_if<BackgroundCall>(&is)) both(changed, std::get<BackgroundCall>(was), *background, look);
  }
  if (!changed) return PixelBox{};
  // Within the frame: the bars never change.
  changed->left = std::max(changed->left, static_cast<int>(std::floor(area.x)));
  changed->top = std::max(changed->top, static_cast<int>(std::floor(area.y)));
  changed->right = std::min(changed->right, static_cast<int>(std::ceil(area.x + area.width)));
  changed->bottom = std::min(changed->bottom, static_cast<int>(std::ceil(area.y + area.height)));
  // Cutting to the frame can leave nothing, for instance when only the bleed of a box was left;
  // that counts as no change.
  if (changed->empty()) return PixelBox{};
  return changed;
}

}  // namespace sfml
