/*
 * Sets up and draws a text field with its label. The limit given to the constructor takes effect
 * only in create().
 */
#include "characters/labelled_field.h"

#include "characters/screen_fonts.h"
#include "engine/world.h"
#include "shell/decorations.h"

namespace characters {
namespace {

constexpr double kFieldScale = 0.85;

}  // namespace

void LabelledField::create() {
  // The base runs first, so the sprite, scale and limit set below are the ones that remain.
  obj_inputParent::create();
  sprite_index = "spr_inputField";
  image_xscale = image_yscale = kFieldScale;
  inputLimit = limit_;
}

void LabelledField::drawLabelled(const std::string& label, double labelAbove, const std::string& shown) {
  drawSelf();
  engine::Renderer& renderer = world().renderer();
  // Label and text share this centre, which takes x as the field's left edge.
  const double centre = x + shell::spriteWidth(*this) / 2;
  if (!label.empty())
    renderer.drawText(centredText(kEditorLabelLettering, label, centre, y - labelAbove, engine::kWhite));
  renderer.drawText(centredText(kFieldLettering, shown, centre, y + shell::spriteHeight(*this) / 2, engine::kBlack));
}

}  // namespace characters
