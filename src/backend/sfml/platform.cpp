/*
 * Passes the engine's requests on to the window and the prompt, which are held by reference and
 * must outlive this object.
 */
#include "backend/sfml/platform.h"

#include <SFML/Window/VideoMode.hpp>

#include "backend/sfml/display.h"
#include "backend/sfml/text_prompt.h"

namespace sfml {

void Platform::toggleFullscreen() { display_.toggleFullscreen(); }

void Platform::askText(const std::string& prompt, const std::string& initial,
                       std::function<void(bool ok, std::string text)> answer) {
  prompt_.ask(prompt, initial, std::move(answer));
}

// The size of the whole desktop, not of the window, asked of SFML afresh at each call.
int Platform::displayWidth() const { return static_cast<int>(sf::VideoMode::getDesktopMode().width); }
int Platform::displayHeight() const { return static_cast<int>(sf::VideoMode::getDesktopMode().height); }

}  // namespace sfml
