#include "characters/save_file_notice.h"

#include <string>

#include "engine/world.h"
#include "shell/dialogs.h"

namespace characters {

void obj_saveFileNotice::create() { persistent = true; }

void obj_saveFileNotice::step() {
  engine::World& w = world();
  if (w.exists<shell::obj_ActionParent>() || w.globals.CurrentTransition != 0 || w.roomChangePending()) return;
  shell::openMessage(w, std::string(kDamagedSaveCaption));
  instance_destroy();
}

void noticeDamagedSaveFile(engine::World& world) {
  if (!world.exists<obj_saveFileNotice>()) world.instance_create<obj_saveFileNotice>(0, 0);
}

}  // namespace characters
