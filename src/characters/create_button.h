#pragma once
// The avatar editor's create button: checks the name and writes the new character into its slot (online:
// sends it to the game server), then returns to the slots screen. A refused name, or a save file that cannot be written, leaves the slot as
// it was and the editor as it is, with a message.

#include "characters/char_record.h"
#include "characters/name_rules.h"
#include "shell/button.h"

namespace characters {

inline constexpr std::string_view kNameRequired = "Character name#required";
inline constexpr std::string_view kCharacterNotSaved = "Character could#not be saved";

class obj_createBtn : public shell::Button, public NameCheck {
 public:
  void create() override;

 protected:
  void act() override;

 private:
  void storeOnServer(const std::string& name);
};

// The new character the editor shows: its look and nation, the name as given, and a fresh record.
CharRecord newCharacter(engine::World& world, const std::string& name);

}  // namespace characters
