/*
 * Paints the open text prompt over a frame already on the target, from back to front: the dimming,
 * the panel, the question, the edit line with its caret, then the buttons. Positions come from
 * TextPrompt's layout and the words from the prompt at each draw. What is kept between draws is
 * the caret's clock and the last text seen, which together time the blinking. Text is measured and
 * drawn by the same painter, so the caret lands where the typed text ends.
 */
#include "backend/sfml/prompt_view.h"

#include <SFML/Graphics/ConvexShape.hpp>
#include <SFML/Graphics/RectangleShape.hpp>
#include <cmath>
#include <string>

#include "backend/sfml/display.h"
#include "backend/sfml/text_painter.h"
#include "backend/sfml/text_prompt.h"
#include "engine/fonts.h"

namespace sfml {
namespace {

constexpr engine::Colour kPanel{250, 244, 228};
constexpr engine::Colour kWood{92, 58, 32};
constexpr engine::Colour kInk{48, 36, 26};
constexpr engine::Colour kFieldEdge{186, 170, 146};
constexpr engine::Colour kOk{46, 125, 60};
constexpr engine::Colour kCancel{128, 104, 82};

// The outline is four quarter circles of seven points each, 28 in all; the straight sides are
// simply the edges between one arc's last point and the next arc's first.
sf::ConvexShape roundedBox(const Rect& r, float radius, sf::Color fill) {
  constexpr int kStepsPerCorner = 6;
  sf::ConvexShape shape(4 * (kStepsPerCorner + 1));
  const float left = static_cast<float>(r.x), top = static_cast<float>(r.y);
  const float right = static_cast<float>(r.x + r.width), bottom = static_cast<float>(r.y + r.height);
  // Clockwise from the top right, in step with the angles below; another order would make the
  // outline cross itself.
  const sf::Vector2f centres[4] = {
      {right - radius, top + radius}, {right - radius, bottom - radius}, {left + radius, bottom - radius}, {left + radius, top + radius}};
  std::size_t point = 0;
  for (int corner = 0; corner < 4; ++corner) {
    for (int s = 0; s <= kStepsPerCorner; ++s) {
      // With y pointing down, corner 0 runs from -90 degrees (straight up) to 0 (right), corner 1
      // from 0 to 90 (down), and so on round.
      const float angle = static_cast<float>((corner - 1 + static_cast<double>(s) / kStepsPerCorner) * M_PI / 2);
      shape.setPoint(point++, centres[corner] + sf::Vector2f(radius * std::cos(angle), radius * std::sin(angle)));
    }
  }
  shape.setFillColor(fill);
  return shape;
}

Rect grown(const Rect& r, double by) { return {r.x - by, r.y - by, r.width + 2 * by, r.height + 2 * by}; }
Rect moved(const Rect& r, double dx, double dy) { return {r.x + dx, r.y + dy, r.width, r.height}; }

// Typed text is shown as typed: a '#' in it is no line break.
std::string escaped(const std::string& text) {
  std::string out;
  for (const char c : text) {
    // A backslash goes before the sign, so A#1 becomes A\#1.
    if (c == '#') out += '\\';
    out += c;
  }
  return out;
}

// The end of the text that fits the edit line, so the caret stays in sight.
std::string visibleTail(TextPainter& painter, const std::string& text, double width) {
  std::string tail = text;
  // The escaped form is measured because that is what gets drawn, but the cutting is done on the
  // raw text, so a backslash is never parted from its '#'.
  while (!tail.empty() && painter.width(engine::fonts::kBody, escaped(tail)) > width) {
    // A whole UTF-8 character goes at a time: bytes of the form 10xxxxxx continue the one before,
    // so a two-byte é is cut as two bytes and never halved.
    std::size_t cut = 1;
    while (cut < tail.size() && (static_cast<unsigned char>(tail[cut]) & 0xC0) == 0x80) ++cut;
    tail.erase(0, cut);
  }
  return tail;
}

void button(sf::RenderTarget& target, TextPainter& painter, const Rect& r, engine::Colour colour, std::string_view label) {
  // The shadow, 3 units lower, has to come before the face that covers most of it.
  target.draw(roundedBox(moved(r, 0, 3), 12, sf::Color(0, 0, 0, 70)));
  target.draw(roundedBox(r, 12, sf::Color(colour.r, colour.g, colour.b)));
  engine::TextDraw caption;
  caption.font = engine::fonts::kBold;
  caption.text = label;
  caption.x = r.x + r.width / 2;
  caption.y = r.y + r.height / 2 + 2;
  caption.halign = engine::HAlign::Centre;
  caption.valign = engine::VAlign::Middle;
  painter.draw(target, caption);
}

}  // namespace

bool PromptView::showing() const { return prompt_.open(); }

void PromptView::draw(sf::RenderTarget& target, sf::Vector2f frameSize) {
  if (!prompt_.open()) {
    // A draw without a prompt puts the blink back to its start, so a prompt opened right after it
    // shows its caret at once.
    caret_.restart();
    return;
  }
  const TextPrompt::Layout& at = TextPrompt::layout();
  // The layout is made for the design canvas; a frame of another size gets it in its middle.
  const sf::View before = target.getView();
  // Centred on the canvas's middle, (512, 320): a frame 1280 wide shows x from -128 to 1152, and
  // the layout's own coordinates need no shifting.
  target.setView(sf::View(sf::Vector2f(kFrameWidth / 2.f, kFrameHeight / 2.f), frameSize));

  sf::RectangleShape dim(frameSize);
  // The view's top left corner, which is negative when the frame is larger than the canvas;
  // starting at 0 would leave a strip undimmed.
  dim.setPosition(kFrameWidth / 2.f - frameSize.x / 2, kFrameHeight / 2.f - frameSize.y / 2);
  dim.setFillColor(sf::Color(0, 0, 0, 150));
  target.draw(dim);

  target.draw(roundedBox(moved(at.panel, 0, 8), 18, sf::Color(0, 0, 0, 90)));
  target.draw(roundedBox(at.panel, 18, sf::Color(kWood.r, kWood.g, kWood.b)));
  // Six units smaller on each side, which leaves the wood colour showing as a rim.
  target.draw(roundedBox(grown(at.panel, -6), 13, sf::Color(kPanel.r, kPanel.g, kPanel.b)));

  // Kept in a named string because the draw call refers to the characters without owning them.
  const std::string question = prompt_.prompt();
  engine::TextDraw ask;
  ask.font = engine::fonts::kBold;
  ask.text = question;
  ask.x = at.panel.x + at.panel.width / 2;
  ask.y = at.edit.y - 14;
  ask.halign = engine::HAlign::Centre;
  ask.valign = engine::VAlign::Bottom;
  ask.colour = kInk;
  ask.lineWidth = at.panel.width - 60;
  text_.draw(target, ask);

  target.draw(roundedBox(at.edit, 8, sf::Color(kFieldEdge.r, kFieldEdge.g, kFieldEdge.b)));
  target.draw(roundedBox(grown(at.edit, -2), 6, sf::Color::White));
  const double inset = 14;
  // Besides the inset on both sides, 12 units stay free at the end for the caret, which stands 2
  // past the text and is 2 wide.
  const std::string shown = escaped(visibleTail(text_, prompt_.text(), at.edit.width - 2 * inset - 12));
  engine::TextDraw typed;
  typed.font = engine::fonts::kBody;
  typed.text = shown;
  typed.x = at.edit.x + inset;
  typed.y = at.edit.y + at.edit.height / 2;
  typed.valign = engine::VAlign::Middle;
  typed.colour = kInk;
  text_.draw(target, typed);

  // The caret shows for half of every second, from the last edit on.
  if (prompt_.text() != lastText_) {
    lastText_ = prompt_.text();
    caret_.restart();
  }
  // At 2.3 seconds the remainder is 0.3 and the caret shows; at 2.7 it is 0.7 and the caret is
  // hidden.
  if (std::fmod(caret_.getElapsedTime().asSeconds(), 1.0f) < 0.5f) {
    const double lineHeight = text_.lineHeight(engine::fonts::kBody);
    sf::RectangleShape caret(sf::Vector2f(2, static_cast<float>(lineHeight * 0.8)));
    // Starting 0.4 of a line above the text's middle, a caret 0.8 of a line tall is centred on it.
    caret.setPosition(static_cast<float>(typed.x + text_.width(engine::fonts::kBody, shown) + 2),
                      static_cast<float>(typed.y - lineHeight * 0.4));
    caret.setFillColor(sf::Color(kInk.r, kInk.g, kInk.b));
    target.draw(caret);
  }

  button(target, text_, at.cancel, kCancel, "Cancel");
  button(target, text_, at.ok, kOk, "OK");
  // The caller gets its own view back, as later drawing on this target goes through whichever view
  // is set.
  target.setView(before);
}

}  // namespace sfml
