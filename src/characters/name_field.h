#pragma once
// The avatar editor's name field: at most eight characters, typed on desktops, asked for by the system's
// text dialog elsewhere.

#include "characters/labelled_field.h"

namespace characters {

inline constexpr int kNameLimit = 8;

class obj_newName : public LabelledField {
 public:
  obj_newName() : LabelledField(kNameLimit) {}
  void press() override;
  void draw() override;

 protected:
  std::string prompt() const override { return "Enter your character name"; }
};

}  // namespace characters
