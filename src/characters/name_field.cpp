#include "characters/name_field.h"

#include "engine/world.h"
#include "shell/transition.h"

namespace characters {
namespace {

constexpr double kLabelAbove = 45;

}  // namespace

void obj_newName::press() {
  engine::World& w = world();
  if (shell::transitionRunning(w)) return;
  // The system's dialog starts blank: the name is asked for anew.
  if (!common::isDesktop(w.platformKind()) && w.globals.pauseEvents == 0) {
    input.clear();
    fullInput.clear();
  }
  obj_inputParent::press();
}

void obj_newName::draw() { drawLabelled("Character Name", kLabelAbove, shownText()); }

}  // namespace characters
