/*
 * Places the shared pictures of the menu screens and measures sprites at an instance's scale. The
 * place functions build a room from these objects, whose create methods then override the given
 * position according to the room.
 */
#include "shell/decorations.h"

#include "common/sprite_catalog.h"
#include "engine/world.h"
#include "shell/texture_setup.h"

namespace shell {

double spriteWidth(const engine::Instance& instance) {
  const common::SpriteInfo* info = common::findSprite(instance.sprite_index);
  return info ? info->width * instance.image_xscale : 0;
}

double spriteHeight(const engine::Instance& instance) {
  const common::SpriteInfo* info = common::findSprite(instance.sprite_index);
  return info ? info->height * instance.image_yscale : 0;
}

void placeMenuScreen(engine::RoomBuilder& room) {
  room.setup().backgrounds.push_back({kMenuBackdrop});
  room.place<obj_textureSetup>(0, 0);
}

void placePanelScreen(engine::RoomBuilder& room) {
  placeMenuScreen(room);
  room.place<object33>(35, 74);
  room.place<obj_gameName1>(394, 74);
}

// LandingRoom keeps the position and scale it was placed with. Elsewhere the panel is moved and
// stretched, and width() includes that: a sprite 500 wide measures 525.
void object33::create() {
  sprite_index = "spr_menuPanel";
  depth = 100;
  if (world().room() == "LandingRoom") return;
  x = 35, y = 74;
  image_xscale = 1.05, image_yscale = 1.3;
}

double object33::width() const { return spriteWidth(*this); }
double object33::height() const { return spriteHeight(*this); }

void object37::create() {
  sprite_index = "spr_menuDeco";
  if (world().room() != "MainScreen") x = 734, y = 424;
}

void obj_gameName1::create() {
  sprite_index = "spr_gameName";
  if (world().room() != "MainScreen") x = 394, y = 74;
}

}  // namespace shell
