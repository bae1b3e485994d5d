#include "backend/sfml/sprite_textures.h"

#include <malloc.h>

#include <SFML/Graphics/Image.hpp>
#include <algorithm>
#include <cmath>
#include <iostream>

namespace sfml {
namespace {

// A second or so of frames that change: a screen left a moment ago lets its pictures go, while the
// pictures of the screen in view stay. Pictures warmed up ahead of their first draw stay a minute.
constexpr long kUnusedPaints = 60;
constexpr long kWarmedPaints = 3600;

// Drawn at under this share of its stored pixels a picture gets mipmaps, which keep it from
// shimmering; nearer its own size plain smoothing shows it as well, and software GL samples it at a
// fraction of the cost.
constexpr double kReducedShare = 0.5;

// Each pixel the mean of the two by two it covers, as a mipmap level is made.
sf::Image halved(const sf::Image& image) {
  const sf::Vector2u size = image.getSize();
  const unsigned width = std::max(1u, size.x / 2), height = std::max(1u, size.y / 2);
  sf::Image half;
  half.create(width, height);
  for (unsigned y = 0; y < height; ++y)
    for (unsigned x = 0; x < width; ++x) {
      unsigned sum[4] = {0, 0, 0, 0};
      for (unsigned dy = 0; dy < 2; ++dy)
        for (unsigned dx = 0; dx < 2; ++dx) {
          const sf::Color c = image.getPixel(std::min(2 * x + dx, size.x - 1), std::min(2 * y + dy, size.y - 1));
          sum[0] += c.r, sum[1] += c.g, sum[2] += c.b, sum[3] += c.a;
        }
      half.setPixel(x, y, sf::Color((sum[0] + 2) / 4, (sum[1] + 2) / 4, (sum[2] + 2) / 4, (sum[3] + 2) / 4));
    }
  return half;
}

}  // namespace

void SpriteTextures::warmUp(std::string_view sprite, int frame) {
  Picture& p = picture(sprite, frame);
  p.keptPaints = std::max(p.keptPaints, kWarmedPaints);
}

void SpriteTextures::painting() {
  ++paints_;
  if (paints_ % 60 != 0) return;
  // A picture that failed to load stays, so that it is not tried again.
  const auto gone = std::erase_if(loaded_, [&](const auto& entry) {
    return entry.second.texture && entry.second.lastPainted + entry.second.keptPaints < paints_;
  });
  // What the pictures took in the C library's heap goes back to the system too.
  if (gone > 0) malloc_trim(0);
}

bool SpriteTextures::load(Picture& p) {
  std::error_code ignored;
  if (!std::filesystem::is_regular_file(p.file, ignored) || !p.texture->loadFromFile(p.file.string())) return false;
  p.texture->setSmooth(true);
  p.storedWidth = p.texture->getSize().x;
  p.halvings = 0;
  p.mipmapped = false;
  return true;
}

void SpriteTextures::keepLevels(Picture& p, int halvings) {
  if (halvings < p.halvings && !load(p)) return;  // finer than what is kept: from the file again
  if (halvings <= p.halvings) return;
  sf::Image image = p.texture->copyToImage();
  for (; p.halvings < halvings && image.getSize().x > 1 && image.getSize().y > 1; ++p.halvings) image = halved(image);
  p.texture->loadFromImage(image);
  p.mipmapped = false;
}

SpriteTextures::Picture& SpriteTextures::picture(std::string_view sprite, int frame) {
  std::string name = std::string(sprite) + '_' + std::to_string(frame) + ".png";
  if (const auto found = loaded_.find(name); found != loaded_.end()) {
    found->second.lastPainted = paints_;
    found->second.keptPaints = kUnusedPaints;
    return found->second;
  }
  Picture p{std::make_unique<sf::Texture>(), folder_ / name};
  p.lastPainted = paints_;
  if (!load(p)) {
    if (reported_.insert(name).second) std::cerr << "dominoes: cannot load picture " << p.file.string() << '\n';
    p.texture.reset();
  }
  return loaded_.emplace(std::move(name), std::move(p)).first->second;
}

const sf::Texture* SpriteTextures::frame(std::string_view sprite, int frame, double drawnWidth) {
  Picture& p = picture(sprite, frame);
  if (!p.texture || p.storedWidth == 0) return p.texture.get();
  const double share = drawnWidth / p.storedWidth;
  p.largestShare = std::max(p.largestShare, share);
  // The levels finer than the largest draw so far needs are not kept; none below half its size.
  const int halvings = p.largestShare >= kReducedShare ? 0 : static_cast<int>(std::floor(std::log2(1 / p.largestShare)));
  if (halvings != p.keptFor) {
    keepLevels(p, halvings);
    p.keptFor = halvings;
  }
  if (share < kReducedShare && !p.mipmapped) p.mipmapped = p.texture->generateMipmap();
  return p.texture.get();
}

}  // namespace sfml
