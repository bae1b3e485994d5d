#include "characters/name_field.h"

#include "characters/screen_fonts.h"
#include "engine/world.h"
#include "shell/decorations.h"
#include "shell/transition.h"

namespace characters {
namespace {

constexpr double kFieldScale = 0.85;
constexpr double kLabelAbove = 45;

}  // namespace

void obj_newName::create() {
  obj_inputParent::create();
  sprite_index = "spr_inputField";
  image_xscale = image_yscale = kFieldScale;
  inputLimit = kNameLimit;
}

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

void obj_newName::draw() {
  drawSelf();
  engine::Renderer& renderer = world().renderer();
  const double centre = x + shell::spriteWidth(*this) / 2;
  const double middle = y + shell::spriteHeight(*this) / 2;
  renderer.drawText(centredText(kEditorLabelLettering, "Character Name", centre, y - kLabelAbove, engine::kWhite));
  renderer.drawText(centredText(kFieldLettering, shownText(), centre, middle, engine::kBlack));
}

}  // namespace characters
