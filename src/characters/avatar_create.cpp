/*
 * Keeps a menu avatar's look in separate fields and packs them into an AvatarLook each time it is
 * drawn. create has to run before draw: it sets the head sprite that drawAvatar measures and the
 * room's scale, which draw reads back from image_xscale.
 */
#include "characters/avatar_create.h"

#include "characters/avatar_layers.h"
#include "characters/char_loader.h"
#include "characters/save_accesses.h"
#include "engine/world.h"

namespace characters {

AvatarLook avatarCreate::look() const {
  // Filled by position, so the order must follow AvatarLook's fields; two swapped numbers would
  // still compile.
  return {skin_colour,   static_cast<int>(image_index), eye_index, eyebrow_index, mouth_index, nose_index,
          hair_index,    hair_colour,                   shades,    hat};
}

void avatarCreate::setLook(const AvatarLook& l) {
  skin_colour = l.skinTone;
  image_index = l.avatarChin;
  eye_index = l.avatarEye;
  eyebrow_index = l.avatarEyebrow;
  mouth_index = l.avatarMouth;
  nose_index = l.avatarNose;
  hair_index = l.avatarHair;
  hair_colour = l.avatarHairColour;
  shades = l.avatarShades;
  hat = l.avatarHat;
}

double avatarCreate::scaleIn(std::string_view room) {
  if (room == "room4") return 0.55;
  if (room == "rankingInfo" || room == "room_mPlayWait") return 0.41;
  if (room == "avatar_select" || room == "avatar_unlocks") return 0.95;
  return 1;
}

bool avatarCreate::showsBackdrop(std::string_view room) { return room == "avatar_select" || room == "avatar_unlocks"; }

void avatarCreate::create() {
  // The head sprite is the holder's own: its size places the layers and its frame is the head shape.
  sprite_index = std::string(kHeadSprite);
  // The frame is the head shape, so it starts at shape 0, and speed 0 keeps animation from
  // changing it.
  image_index = 0;
  image_speed = 0;
  image_xscale = image_yscale = scaleIn(world().room());
  // The extras screen dresses the active character, so it starts from that character's saved look.
  if (world().room() == "avatar_unlocks") {
    LoadedCopies copies;
    // Runs after image_index is reset, or the reset would wipe the loaded head shape.
    script_initCharDsp(*this, copies, slotSection(world().globals.charCreate));
  }
}

void avatarCreate::draw() {
  // Drawn first so that it lies behind the avatar; its size is fixed and ignores the room's scale.
  if (showsBackdrop(world().room())) {
    engine::SpriteDraw backdrop;
    backdrop.sprite = kAvatarBackdropSprite;
    backdrop.x = x;
    backdrop.y = y - 10;
    backdrop.xscale = backdrop.yscale = 1.4;
    backdrop.alpha = 0.3;
    world().renderer().drawSprite(backdrop);
  }
  // The empty expression leaves the look's own eyes and mouth showing.
  drawAvatar(*this, look(), {}, *this, image_xscale);
}

}  // namespace characters
