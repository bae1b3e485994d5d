/*
 * Keeps the requests in a queue and works on the front one: typing edits its text in place, and
 * OK, Cancel or a press on either ends it through finish, which calls its answer. With an empty
 * queue, input does nothing and the getters return a shared empty string.
 */
#include "backend/sfml/text_prompt.h"

#include <utility>

#include "engine/utf8.h"

namespace sfml {
namespace {

// Right and bottom edges are outside: OK, 210 wide from 552, takes x 552 but not 762.
bool inside(const Rect& r, FramePoint p) { return p.x >= r.x && p.x < r.x + r.width && p.y >= r.y && p.y < r.y + r.height; }


// The getters return references, so the empty case needs a string that outlives the call.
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
  // Control codes and numbers beyond Unicode's last code point are dropped.
  if (!open() || c < 0x20 || c == 0x7F || c > 0x10FFFF) return;
  engine::appendUtf8(requests_.front().text, c);
}

void TextPrompt::backspace() {
  if (open()) engine::popUtf8(requests_.front().text);
}

void TextPrompt::accept() { finish(true); }
void TextPrompt::cancel() { finish(false); }

void TextPrompt::press(FramePoint at) {
  if (inside(layout().ok, at)) accept();
  else if (inside(layout().cancel, at)) cancel();
}

void TextPrompt::finish(bool ok) {
  if (!open()) return;
  // Moved out first, because pop_front destroys the queue's element.
  Request done = std::move(requests_.front());
  requests_.pop_front();
  // The answer may ask again; the request is already off the queue, so that lands behind the others.
  if (done.answer) done.answer(ok, ok ? std::move(done.text) : std::string());
}

}  // namespace sfml
