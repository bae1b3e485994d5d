#pragma once
// The pictures of the sprites' frames, loaded from the data folder the first time they are drawn and
// kept until the game flushes them. A picture that cannot be loaded is reported once and then skipped.
// Mipmaps are built only for a picture the first time it is drawn much smaller than it is stored.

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
  // The same picture, with mipmaps to be drawn much smaller than it is stored.
  const sf::Texture* reduced(std::string_view sprite, int frame);
  void flush() { loaded_.clear(); }

 private:
  struct Picture {
    std::unique_ptr<sf::Texture> texture;  // null: the load failed, and is not tried again every frame
    bool mipmapped = false;
  };
  Picture& picture(std::string_view sprite, int frame);

  std::filesystem::path folder_;
  std::unordered_map<std::string, Picture> loaded_;
  std::set<std::string> reported_;
};

}  // namespace sfml
