#include "backend/sfml/sprite_textures.h"

#include <iostream>

namespace sfml {

SpriteTextures::Picture& SpriteTextures::picture(std::string_view sprite, int frame) {
  std::string file = std::string(sprite) + '_' + std::to_string(frame) + ".png";
  if (const auto found = loaded_.find(file); found != loaded_.end()) return found->second;

  auto texture = std::make_unique<sf::Texture>();
  const std::filesystem::path path = folder_ / file;
  std::error_code ignored;
  if (std::filesystem::is_regular_file(path, ignored) && texture->loadFromFile(path.string())) {
    texture->setSmooth(true);
  } else {
    if (reported_.insert(file).second) std::cerr << "dominoes: cannot load picture " << path.string() << '\n';
    texture.reset();
  }
  return loaded_.emplace(std::move(file), Picture{std::move(texture)}).first->second;
}

const sf::Texture* SpriteTextures::frame(std::string_view sprite, int frame) { return picture(sprite, frame).texture.get(); }

const sf::Texture* SpriteTextures::reduced(std::string_view sprite, int frame) {
  Picture& found = picture(sprite, frame);
  if (found.texture && !found.mipmapped) found.mipmapped = found.texture->generateMipmap();
  return found.texture.get();
}

}  // namespace sfml
