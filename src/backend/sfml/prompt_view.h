#pragma once
// How the text prompt looks: the frame dimmed behind a panel with the question, an edit line with a
// blinking caret, and Cancel and OK buttons.

#include <SFML/Graphics/RenderTarget.hpp>
#include <SFML/System/Clock.hpp>
#include <string>

namespace sfml {

class TextPainter;
class TextPrompt;

class PromptView {
 public:
  PromptView(const TextPrompt& prompt, TextPainter& text) : prompt_(prompt), text_(text) {}
  bool showing() const;
  // Over a target showing the whole frame, whose size is in frame units. Draws nothing while no
  // prompt is open.
  void draw(sf::RenderTarget& target, sf::Vector2f frameSize);

 private:
  const TextPrompt& prompt_;
  TextPainter& text_;
  sf::Clock caret_;
  std::string lastText_;  // the caret shows steadily again after every edit
};

}  // namespace sfml
