#include "engine/instance.h"

#include <algorithm>
#include <cmath>

#include "common/sprite_catalog.h"
#include "engine/world.h"

namespace engine {

void Instance::draw() { drawSelf(); }

void Instance::drawSelf() {
  if (sprite_index.empty()) return;
  SpriteDraw d;
  d.sprite = sprite_index;
  d.frame = static_cast<int>(image_index);
  d.x = x, d.y = y;
  d.xscale = image_xscale, d.yscale = image_yscale;
  d.angle = image_angle;
  d.tint = image_blend;
  d.alpha = image_alpha;
  world().renderer().drawSprite(d);
}

void Instance::instance_destroy() { world().instance_destroy(*this); }

const common::SpriteInfo* Instance::spriteInfo() const {
  if (sprite_index != cachedSpriteName_) {
    cachedSpriteName_ = sprite_index;
    cachedSprite_ = sprite_index.empty() ? nullptr : common::findSprite(sprite_index);
  }
  return cachedSprite_;
}

Box Instance::boundingBox() const { return boundingBoxWith(spriteInfo()); }

std::optional<Box> Instance::collisionArea() const {
  const common::SpriteInfo* sprite = spriteInfo();
  if (!mask && !sprite) return std::nullopt;
  return boundingBoxWith(sprite);
}

// `sprite` is spriteInfo(), looked up once by the caller.
Box Instance::boundingBoxWith(const common::SpriteInfo* sprite) const {
  const BoxKey key{x, y, image_angle, image_xscale, image_yscale, sprite, mask};
  if (cachedBoxKey_ != key) {
    cachedBox_ = boundingBoxAt(x, y, image_angle, image_xscale, image_yscale);
    cachedBoxKey_ = key;
  }
  return cachedBox_;
}

bool Instance::hasMask() const { return mask.has_value() || spriteInfo() != nullptr; }

Box Instance::boundingBoxAt(double atX, double atY, double angle, double xscale, double yscale) const {
  Box area;
  if (mask) {
    area = *mask;
  } else if (const common::SpriteInfo* info = spriteInfo()) {
    area = {double(info->bboxLeft - info->xorigin), double(info->bboxTop - info->yorigin),
            double(info->bboxRight + 1 - info->xorigin), double(info->bboxBottom + 1 - info->yorigin)};
  } else {
    return {atX, atY, atX, atY};
  }
  // The collision box relative to the origin, scaled, then rotated about the origin; the result is the
  // axis-aligned box around the rotated corners.
  const double l = area.left * xscale, r = area.right * xscale;
  const double t = area.top * yscale, b = area.bottom * yscale;
  const double rad = angle * M_PI / 180.0;
  double c = angle == 0 ? 1 : std::cos(rad), s = angle == 0 ? 0 : std::sin(rad);
  // Snap the quarter turns so that boxes at 90 and 270 degrees are exact swaps of width and height.
  if (std::abs(c) < 1e-9) c = 0;
  if (std::abs(s) < 1e-9) s = 0;
  Box box{1e300, 1e300, -1e300, -1e300};
  for (double px : {l, r})
    for (double py : {t, b}) {
      // Counter-clockwise on screen, where y grows downwards.
      const double rx = px * c + py * s;
      const double ry = -px * s + py * c;
      box.left = std::min(box.left, atX + rx);
      box.right = std::max(box.right, atX + rx);
      box.top = std::min(box.top, atY + ry);
      box.bottom = std::max(box.bottom, atY + ry);
    }
  // Touching edges do not overlap: shrink by a hair so that tiles laid end to end stay apart.
  constexpr double kEdge = 1e-6;
  box.right -= kEdge, box.bottom -= kEdge;
  return box;
}

void Instance::path_start(std::vector<std::pair<double, double>> points, double pixelsPerFrame) {
  path_ = std::move(points);
  pathSpeed_ = pixelsPerFrame;
  pathTravelled_ = 0;
  if (!path_.empty()) x = path_.front().first, y = path_.front().second;
}

}  // namespace engine
