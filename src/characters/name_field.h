#pragma once
// The avatar editor's name field: at most eight characters, typed on desktops, asked for by the system's
// text dialog elsewhere.

#include "shell/text_input.h"

namespace characters {

inline constexpr int kNameLimit = 8;

class obj_newName : public shell::obj_inputParent {
 public:
  void create() override;
  void press() override;
  void draw() override;

 protected:
  std::string prompt() const override { return "Enter your character name"; }
};

}  // namespace characters
