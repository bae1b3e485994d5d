/*
 * Gathers key presses and typed text into per-frame flags and a lasting text buffer.
 */
#include "engine/input.h"

#include "engine/utf8.h"

namespace engine {

void Input::keyDown(Key key) {
  keysPressed_ |= bit(key);
  if (key == Key::Backspace) popUtf8(keyboardString);
}

void Input::typed(char32_t c) {
  if (c < 0x20 || c == 0x7F) return;
  typedThisFrame_ = true;
  appendUtf8(keyboardString, c);
}

// leftHeld_ stays set, since only leftUp ends a hold.
void Input::endFrame() {
  leftPressed_ = leftReleased_ = rightPressed_ = false;
  typedThisFrame_ = false;
  keysPressed_ = 0;
}

}  // namespace engine
