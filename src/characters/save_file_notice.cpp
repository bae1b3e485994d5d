/*
 * Keeps a save-file message in an instance that checks on every step whether the screen is free,
 * then opens the dialog and destroys itself.
 */
#include "characters/save_file_notice.h"

#include "engine/world.h"
#include "shell/dialogs.h"

namespace characters {

void obj_saveFileNotice::create() { persistent = true; }

void obj_saveFileNotice::step() {
  engine::World& w = world();
  if (w.exists<shell::obj_ActionParent>() || w.globals.CurrentTransition != 0 || w.roomChangePending()) return;
  shell::openMessage(w, caption);
  instance_destroy();
}

void noticeSaveFileProblem(engine::World& world, std::string_view caption) {
  bool waiting = false;
  // Compared by caption, so the damaged-file and unsaved messages can both wait.
  world.forEach<obj_saveFileNotice>([&](const obj_saveFileNotice& n) { waiting = waiting || n.caption == caption; });
  if (!waiting) world.instance_create<obj_saveFileNotice>(0, 0).caption = caption;
}

}  // namespace characters
