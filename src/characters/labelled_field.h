#pragma once
// A text field of the menu screens (the avatar editor's name, the account screens' addresses and
// passwords): the field sprite at one scale, a white label above it, the text in black in its middle.

#include <string>

#include "shell/text_input.h"

namespace characters {

class LabelledField : public shell::obj_inputParent {
 public:
  explicit LabelledField(int limit) : limit_(limit) {}
  void create() override;

 protected:
  // No label is drawn when it is empty.
  void drawLabelled(const std::string& label, double labelAbove, const std::string& shown);

 private:
  const int limit_;
};

}  // namespace characters
