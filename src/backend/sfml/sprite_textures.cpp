#include "backend/sfml/sprite_textures.h"

#include <iostream>

namespace sfml {

const sf::Texture* SpriteTextures::frame(std::string_view sprite, int frame) {
  std::string file = std::string(sprite) + '_' + std::to_string(frame) + ".png";
  if (const auto found = loaded_.find(file); found != loaded_.end()) return found->second.get();

  auto texture = std::make_unique<sf::Texture>();
  const std::filesystem::path path = folder_ / file;
  std::error_code ignored;
  if (std::filesystem::is_regular_file(path, ignored) && texture->loadFromFile(path.string())) {
    texture->setSmooth(true);
    // Supersampled pictures are drawn smaller than they are stored; mipmaps keep them from shimmering.
    texture->generateMipmap();
  } else {
    if (reported_.insert(file).second) std::cerr << "dominoes: cannot load picture " << path.string() << '\n';
    texture.reset();
  }
  return loaded_.emplace(std::move(file), std::move(texture)).first->second.get();
}

}  // namespace sfml
