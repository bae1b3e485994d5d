#include "engine/input.h"

namespace engine {

void Input::keyDown(Key key) {
  keysPressed_ |= bit(key);
  if (key == Key::Backspace && !keyboardString.empty()) {
    // Drop one whole UTF-8 sequence, not a byte of it.
    std::size_t cut = keyboardString.size() - 1;
    while (cut > 0 && (static_cast<unsigned char>(keyboardString[cut]) & 0xC0) == 0x80) --cut;
    keyboardString.erase(cut);
  }
}

void Input::typed(char32_t c) {
  if (c < 0x20 || c == 0x7F) return;
  typedThisFrame_ = true;
  if (c < 0x80) {
    keyboardString += static_cast<char>(c);
  } else if (c < 0x800) {
    keyboardString += static_cast<char>(0xC0 | (c >> 6));
    keyboardString += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    keyboardString += static_cast<char>(0xE0 | (c >> 12));
    keyboardString += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    keyboardString += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    keyboardString += static_cast<char>(0xF0 | (c >> 18));
    keyboardString += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    keyboardString += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    keyboardString += static_cast<char>(0x80 | (c & 0x3F));
  }
}

void Input::endFrame() {
  leftPressed_ = leftReleased_ = rightPressed_ = false;
  typedThisFrame_ = false;
  keysPressed_ = 0;
}

}  // namespace engine
