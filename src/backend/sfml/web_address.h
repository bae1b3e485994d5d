#pragma once
// What the game may hand to the desktop's browser launcher: web pages only. Anything else (a file
// path, another scheme, text starting with '-' that the launcher would read as an option, control
// characters) is refused.

#include <string_view>

namespace sfml {

bool isWebAddress(std::string_view url);

}  // namespace sfml
