#pragma once
// The save button of the extras screen: it writes the glasses and hat the avatar wears to the active
// slot (online: sends them to the game server), unless they are what was saved last.

#include "shell/button.h"

namespace characters {

class obj_saveBtn : public shell::Button {
 public:
  // What the save file holds for the character: taken from the avatar when the button is created (the
  // avatar already wears the saved look then) and after every save.
  int savedShades = 0;
  int savedHat = 0;

  void create() override;

 protected:
  void act() override;
};

inline constexpr const char* kNoChangesCaption = "No changes#were made";
inline constexpr const char* kChangesSavedCaption = "Changes saved";

}  // namespace characters
