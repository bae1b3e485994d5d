#include "characters/create_button.h"

#include <algorithm>

#include "characters/avatar_create.h"
#include "characters/name_field.h"
#include "characters/save_accesses.h"
#include "engine/world.h"
#include "shell/busy_label.h"
#include "shell/dialogs.h"
#include "shell/extensions.h"
#include "shell/text_helpers.h"
#include "shell/transition.h"
#include "shell/voice_lines.h"

namespace characters {

void obj_createBtn::create() {
  sprite_index = "SprCreate";
  image_speed = 0;
  image_index = 0;
  IsClicked = 0;
}

CharRecord newCharacter(engine::World& world, const std::string& name) {
  CharRecord record;
  record.name = name;
  record.nation = world.globals.nationality;
  AvatarLook look;
  if (const avatarCreate* avatar = world.findFirst<avatarCreate>()) look = avatar->look();
  // A new character has neither glasses nor a hat: those are earned on the extras screen.
  look.avatarShades = 0;
  look.avatarHat = 0;
  record.setLook(look);
  return record;
}

void obj_createBtn::act() {
  engine::World& w = world();
  common::GlobalState& g = w.globals;
  const bool online = g.gameType == static_cast<int>(common::GameType::Online);
  if (!online && g.gameType != static_cast<int>(common::GameType::SinglePlayer)) return;
  const obj_newName* field = w.findFirst<obj_newName>();
  if (!field || field->input.empty()) {
    shell::openMessage(w, std::string(kNameRequired));
    return;
  }
  // A typed "#" must fail the letters-and-digits rule, whatever the escape it is kept with.
  std::string name = field->typedText();
  std::replace(name.begin(), name.end(), '#', '$');
  script_validateName(*this, name);
  if (!errorMsg.empty()) {
    shell::openMessage(w, errorMsg);
    return;
  }
  const std::string userName = shell::string_ucfirst(name);
  if (online) return storeOnServer(userName);
  if (!createCharacter(w, g.charCreate, newCharacter(w, userName))) {
    shell::openMessage(w, std::string(kCharacterNotSaved));
    return;
  }
  shell::script_yeahMan(w);
  g.charCreate = 0;
  g.userName.clear();
  shell::goToRoom(w, shell::TransitionSlot::LeftRight, common::RoomNumber::room4);
}

// Online characters live on the game server, which checks the name again (it must be free on the whole
// server) and answers with the stored character or the reason it was refused.
void obj_createBtn::storeOnServer(const std::string& name) {
  engine::World& w = world();
  w.globals.userName = name;
  w.globals.pauseEvents = 1;
  shell::showBusyLabel(w);
  if (const auto& create = shell::extensions().online.createCharacter) create(w);
}

}  // namespace characters
