/*
 * Serves typefaces from a cache keyed by name, going to the disk only for a name not asked for
 * before.
 */
#include "backend/sfml/font_set.h"

#include <iostream>

#include "engine/fonts.h"

namespace sfml {

const sf::Font* FontSet::find(std::string_view name) {
  if (const sf::Font* face = load(std::string(name))) return face;
  return load(std::string(engine::fonts::kBody));
}

const sf::Font* FontSet::load(const std::string& name) {
  if (const auto found = faces_.find(name); found != faces_.end()) return found->second.get();
  auto font = std::make_unique<sf::Font>();
  bool loaded = false;
  // An .otf wins when both files exist; one that fails to load still leaves the .ttf to be tried.
  for (const char* extension : {".otf", ".ttf"}) {
    const std::filesystem::path path = folder_ / (name + extension);
    std::error_code ignored;
    if (std::filesystem::is_regular_file(path, ignored) && font->loadFromFile(path.string())) {
      loaded = true;
      break;
    }
  }
  if (!loaded) {
    std::cerr << "dominoes: no font named " << name << " in " << folder_.string() << '\n';
    font.reset();
  }
  // A failure is stored too, as null, so later calls neither search the disk nor print the message
  // again.
  return faces_.emplace(name, std::move(font)).first->second.get();
}

}  // namespace sfml
