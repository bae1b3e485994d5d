#pragma once
// Pointer, keys and typed text for one frame. A backend feeds events in; the world reads the frame's
// edges (pressed, released) and levels (held) and clears the edges after the frame.

#include <string>

namespace engine {

enum class Key { Enter, Backspace, Escape, F1, PhoneBack, Other };

class Input {
 public:
  // Backend side: the pointer in the game's frame coordinates (1024 by 640 design canvas).
  void setPointer(double frameX, double frameY) { frameX_ = frameX, frameY_ = frameY; }
  void leftDown() { leftPressed_ = true, leftHeld_ = true; }
  void leftUp() { leftReleased_ = true, leftHeld_ = false; }
  void rightDown() { rightPressed_ = true; }
  void keyDown(Key key);
  void typed(char32_t codepoint);  // printable characters go to the text buffer

  // Game side. The pointer in room coordinates, seen through the view it is in (the one drawn on top
  // there); frameX and frameY are where it is in the game's frame.
  double pointerX() const { return pointerX_; }
  double pointerY() const { return pointerY_; }
  double frameX() const { return frameX_; }
  double frameY() const { return frameY_; }
  // The world maps the frame position into the room once a frame, before any handler runs.
  void setRoomPointer(double roomX, double roomY) { pointerX_ = roomX, pointerY_ = roomY; }
  bool leftPressed() const { return leftPressed_; }
  bool leftReleased() const { return leftReleased_; }
  bool leftHeld() const { return leftHeld_; }
  bool rightPressed() const { return rightPressed_; }
  bool keyPressed(Key key) const { return (keysPressed_ & bit(key)) != 0; }
  bool anyKeyPressed() const { return keysPressed_ != 0 || typedThisFrame_; }

  // The typed-text buffer, as long as the game keeps it (text fields read and trim it).
  std::string keyboardString;

  void endFrame();

 private:
  static unsigned bit(Key key) { return 1u << static_cast<unsigned>(key); }
  double frameX_ = 0, frameY_ = 0;
  double pointerX_ = 0, pointerY_ = 0;
  bool leftPressed_ = false, leftReleased_ = false, leftHeld_ = false, rightPressed_ = false;
  bool typedThisFrame_ = false;
  unsigned keysPressed_ = 0;
};

}  // namespace engine
