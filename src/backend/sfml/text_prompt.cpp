#include "backend/sfml/text_prompt.h"

#include <utility>

namespace sfml {
namespace {

bool inside(const Rect& r, FramePoint p) { return p.x >= r.x && p.x < r.x + r.width && p.y >= r.y && p.y < r.y + r.height; }

void appendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

const std::string kNothing;

}  // namespace

const TextPrompt::Layout& TextPrompt::layout() {
  static const Layout kLayout{
      {232, 200, 560, 240},  // panel
      {262, 290, 500, 48},   // edit line
      {552, 364, 210, 52},   // OK
      {262, 364, 210, 52},   // Cancel
  };
  return kLayout;
}

void TextPrompt::ask(std::string prompt, std::string initial, Answer answer) {
  requests_.push_back({std::move(prompt), std::move(initial), std::move(answer)});
}

const std::string& TextPrompt::prompt() const { return open() ? requests_.front().prompt : kNothing; }
const std::string& TextPrompt::text() const { return open() ? requests_.front().text : kNothing; }

void TextPrompt::typed(char32_t c) {
  if (!open() || c < 0x20 || c == 0x7F || c > 0x10FFFF) return;
  appendUtf8(requests_.front().text, c);
}

void TextPrompt::backspace() {
  if (!open()) return;
  std::string& text = requests_.front().text;
  if (text.empty()) return;
  std::size_t cut = text.size() - 1;
  while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
  text.erase(cut);
}

void TextPrompt::accept() { finish(true); }
void TextPrompt::cancel() { finish(false); }

void TextPrompt::press(FramePoint at) {
  if (inside(layout().ok, at)) accept();
  else if (inside(layout().cancel, at)) cancel();
}

void TextPrompt::finish(bool ok) {
  if (!open()) return;
  Request done = std::move(requests_.front());
  requests_.pop_front();
  // The answer may ask again; the request is already off the queue, so that lands behind the others.
  if (done.answer) done.answer(ok, ok ? std::move(done.text) : std::string());
}

}  // namespace sfml
