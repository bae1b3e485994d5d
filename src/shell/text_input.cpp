/*
 * Keeps one text field's content in step with either the keyboard buffer or the system's text
 * dialog. On desktops a press moves the focus here and loads the buffer, and each key event copies
 * the buffer back into the field. Elsewhere a press opens a dialog and sets the global lock, which
 * the matching answer releases. Stored text is escaped, while the buffer and the dialog work with
 * plain text.
 */
#include "shell/text_input.h"

#include "engine/world.h"
#include "shell/text_helpers.h"

namespace shell {
namespace {

bool typesOnKeyboard(const engine::World& world) { return common::isDesktop(world.platformKind()); }

}  // namespace

void obj_inputParent::create() {
  inputActive = 0;
  image_index = 0;
  image_speed = 0;
}

void obj_inputParent::takeFocus() {
  // All fields share one keyboard buffer, so every other field must lose the focus first.
  world().forEach<obj_inputParent>([](obj_inputParent& field) {
    field.inputActive = 0;
    field.image_index = 0;
  });
  inputActive = 1;
  image_index = 1;
  // The whole text, unescaped: the shown text may be cut short, and its escapes would double on every edit.
  world().input.keyboardString = typedText();
}

bool obj_inputParent::locked() const { return world().globals.pauseEvents != 0; }

void obj_inputParent::press() {
  engine::World& w = world();
  if (locked()) return;
  if (typesOnKeyboard(w)) {
    takeFocus();
    return;
  }
  if (askRequest_ != 0) return;
  w.globals.pauseEvents = 1;
  askRequest_ = w.get_string_async(prompt(), dialogDefault());
}

void obj_inputParent::dialogAnswer(int request, bool ok, const std::string& text) {
  // 0 means that no dialog is pending; answers to other requests must not touch this field or the
  // lock.
  if (request != askRequest_ || askRequest_ == 0) return;
  askRequest_ = 0;
  // A cancelled or empty answer keeps the old text, but the lock below is still released.
  if (ok && !text.empty()) {
    const std::string kept = inputLimit > 0 ? firstCharacters(text, static_cast<std::size_t>(inputLimit)) : text;
    input = escapeHash(kept);
    fullInput = keepsWholeAnswer() ? escapeHash(text) : input;
  }
  world().globals.pauseEvents = 0;
}

void obj_inputParent::anyKey() {
  engine::World& w = world();
  if (!typesOnKeyboard(w) || inputActive != 1) return;
  std::string& buffer = w.input.keyboardString;
  if (locked()) {
    // A dialog over the field takes the keys: what is typed meanwhile is dropped, not kept for later.
    buffer = typedText();
    return;
  }
  // Enter ends the focus, yet the buffer is still stored below, so the last characters are kept.
  if (w.input.keyPressed(engine::Key::Enter)) {
    inputActive = 0;
    image_index = 0;
  }
  if (inputLimit > 0 && characterCount(buffer) > static_cast<std::size_t>(inputLimit))
    buffer = firstCharacters(buffer, static_cast<std::size_t>(inputLimit));
  store(buffer);
}

void obj_inputParent::store(const std::string& typed) {
  input = escapeHash(typed);
  fullInput = input;
}

std::string obj_inputParent::typedText() const { return unescapeHash(fullInput); }

std::string obj_inputParent::shownText() const {
  std::string shown = input;
  if (typesOnKeyboard(world())) shown += inputCursor[inputActive == 1 ? 1 : 0];
  return shown;
}

}  // namespace shell
