#pragma once
// The desktop's answer to the game's text-input dialog: a modal prompt drawn over the frame, with an
// edit line, OK and Cancel. While it is open it takes every key and click. Requests made while one
// is open wait their turn, so no answer is lost.

#include <deque>
#include <functional>
#include <string>

#include "backend/sfml/letterbox.h"

namespace sfml {

class TextPrompt {
 public:
  using Answer = std::function<void(bool ok, std::string text)>;

  // Where the prompt's parts sit on the 1024 by 640 design canvas, which is centred in the frame.
  struct Layout {
    Rect panel, edit, ok, cancel;
  };
  static const Layout& layout();

  void ask(std::string prompt, std::string initial, Answer answer);
  bool open() const { return !requests_.empty(); }
  const std::string& prompt() const;
  const std::string& text() const;  // UTF-8

  void typed(char32_t codepoint);  // printable characters only
  void backspace();                // one whole character
  void accept();                   // Enter or OK: the text
  void cancel();                   // Escape or Cancel: an empty answer
  void press(FramePoint at);       // on the canvas: OK and Cancel react to a press on them

 private:
  struct Request {
    std::string prompt, text;
    Answer answer;
  };
  void finish(bool ok);
  std::deque<Request> requests_;
};

}  // namespace sfml
