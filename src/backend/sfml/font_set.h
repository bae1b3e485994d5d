#pragma once
// The four typefaces, loaded from the data folder's fonts on first use. A face that is missing is
// reported once and the body face stands in for it.

#include <SFML/Graphics/Font.hpp>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace sfml {

class FontSet {
 public:
  explicit FontSet(std::filesystem::path folder) : folder_(std::move(folder)) {}
  // Null only when neither the face nor the body face can be loaded.
  const sf::Font* find(std::string_view name);

 private:
  const sf::Font* load(const std::string& name);
  std::filesystem::path folder_;
  std::map<std::string, std::unique_ptr<sf::Font>, std::less<>> faces_;  // null: failed to load
};

}  // namespace sfml
