#pragma once
// The base of every text field. On desktops the field with the focus takes the typed text; elsewhere a
// press opens the system's text dialog. A typed "#" is kept as "\#", since "#" breaks caption lines.
// Under the modal lock (a dialog open, a server answer awaited) a field takes neither presses nor keys.

#include <string>

#include "engine/instance.h"

namespace shell {

class obj_inputParent : public engine::Instance {
 public:
  int inputActive = 0;
  std::string input;      // shown in the field, escaped
  std::string fullInput;  // the whole text entered, escaped
  int inputLimit = 0;     // most characters taken, 0 for no limit
  static constexpr const char* inputCursor[2] = {"", "_"};

  void create() override;
  void press() override;
  void anyKey() override;
  void dialogAnswer(int request, bool ok, const std::string& text) override;

  // The text as the player typed it, without the escapes.
  std::string typedText() const;
  // What the field draws: the escaped text (the renderer shows "\#" as "#") and, on desktops, the cursor.
  std::string shownText() const;

 protected:
  // The prompt of the system's text dialog.
  virtual std::string prompt() const { return {}; }
  // Whether `fullInput` keeps the whole answer, beyond the characters `input` shows.
  virtual bool keepsWholeAnswer() const { return false; }
  // The text the system's dialog starts with.
  virtual std::string dialogDefault() const { return typedText(); }

 private:
  bool locked() const;
  void takeFocus();
  void store(const std::string& typed);
  int askRequest_ = 0;
};

}  // namespace shell
