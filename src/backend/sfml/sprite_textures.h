#pragma once
// The pictures of the sprites' frames, loaded from the data folder the first time they are drawn and
// kept until the game flushes them. A picture that cannot be loaded is reported once and then skipped.

#include <SFML/Graphics/Texture.hpp>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>

namespace sfml {

class SpriteTextures {
 public:
  explicit SpriteTextures(std::filesystem::path folder) : folder_(std::move(folder)) {}

  // Null when the frame's picture is missing or unreadable.
  const sf::Texture* frame(std::string_view sprite, int frame);
  void flush() { loaded_.clear(); }

 private:
  std::filesystem::path folder_;
  // A failed load stays as a null entry, so the file is not tried again every frame.
  std::unordered_map<std::string, std::unique_ptr<sf::Texture>> loaded_;
  std::set<std::string> reported_;
};

}  // namespace sfml
