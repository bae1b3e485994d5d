/*
 * Shows the flag and name of `globals.nationality`, with two arrows that step it. The arrows write
 * only that global: in the editor room the flag follows at the next endStep, and the name is read
 * afresh at every draw. The picker must exist before its arrows, which place themselves from its
 * position and size and stay where they were created without it.
 */
#include "characters/nation_picker.h"

#include "characters/nation_table.h"
#include "characters/screen_fonts.h"
#include "engine/world.h"
#include "shell/decorations.h"

namespace characters {
namespace {

constexpr double kPickerX = 410, kPickerY = 340;
// The flag is shown large enough to read its emblems; its picture is stored at this size.
constexpr double kPickerScale = 2;
constexpr double kNameAbove = 50;
constexpr double kArrowDrop = 0.6;  // of the arrow's height, above the flag's middle

bool onEditor(const engine::World& world) { return world.room() == "avatar_select"; }

}  // namespace

void obj_nationSelect::create() {
  x = kPickerX;
  y = kPickerY;
  image_xscale = image_yscale = kPickerScale;
  sprite_index = std::string(nationFlag(world().globals.nationality));
}

void obj_nationSelect::endStep() {
  if (onEditor(world())) sprite_index = std::string(nationFlag(world().globals.nationality));
}

void obj_nationSelect::draw() {
  // A number that is no nation leaves the sprite empty, so no flag is drawn.
  if (!sprite_index.empty()) drawSelf();
  engine::World& w = world();
  if (!onEditor(w)) return;
  const std::string_view name = nationName(w.globals.nationality);
  const double centre = x + shell::spriteWidth(*this) / 2;
  engine::TextDraw d = centredText(kEditorLabelLettering, name, centre, y - kNameAbove, engine::kWhite);
  w.renderer().drawText(d);
}

void NationArrow::create() {
  sprite_index = atRightEdge() ? "spr_arrowRight" : "spr_arrowLeft";
  image_index = 0;
  image_speed = 0;
  IsClicked = 0;
  const obj_nationSelect* picker = world().findFirst<obj_nationSelect>();
  if (!picker) return;
  const double halfArrow = shell::spriteWidth(*this) / 2;
  x = (atRightEdge() ? picker->x + shell::spriteWidth(*picker) : picker->x) - halfArrow;
  // With a 100-high flag at y 340 and a 40-high arrow, y is 340 + 50 - 24 = 366.
  y = picker->y + shell::spriteHeight(*picker) / 2 - kArrowDrop * shell::spriteHeight(*this);
}

void obj_natPrevSelection::act() { world().globals.nationality = nationAfter(world().globals.nationality); }
void obj_natNextSelection::act() { world().globals.nationality = nationBefore(world().globals.nationality); }

}  // namespace characters
