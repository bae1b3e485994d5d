/*
 * Lets each selector cycle one part of the avatar's look, and places the captions. A selector's
 * row names the AvatarLook member it changes, the number of values and its position, so act() and
 * create() serve all eight.
 */
#include "characters/look_selectors.h"

#include "characters/avatar_create.h"
#include "engine/world.h"

namespace characters {
namespace {

constexpr std::string_view kSelectorSprite = "spr_lookSelector";
constexpr double kCaptionScale = 0.5;

}  // namespace

void LookSelector::create() {
  sprite_index = std::string(kSelectorSprite);
  image_index = 0;
  image_speed = 0;
  x = row_.x;
  y = row_.y;
}

void LookSelector::act() {
  avatarCreate* avatar = world().findFirst<avatarCreate>();
  if (!avatar) return;
  AvatarLook look = avatar->look();
  // The member pointer picks the field inside the local copy, so the avatar does not change until
  // setLook() below.
  int& value = look.*row_.value;
  // With a count of 4 the values run 0, 1, 2, 3 and back to 0; a value already past the end also
  // returns to 0.
  value = value + 1 < row_.count ? value + 1 : 0;
  avatar->setLook(look);
}

// The selectors stand in two columns, x 434 and 622, with rows 70 apart from y 268 to 478.
obj_noseSelection::obj_noseSelection() : LookSelector({&AvatarLook::avatarNose, kNoses, 434, 268}) {}
obj_mouthSelection::obj_mouthSelection() : LookSelector({&AvatarLook::avatarMouth, kMouths, 622, 268}) {}
obj_skinSelection::obj_skinSelection() : LookSelector({&AvatarLook::skinTone, kSkinTones, 434, 338}) {}
obj_chinSelection::obj_chinSelection() : LookSelector({&AvatarLook::avatarChin, kHeadShapes, 622, 338}) {}
obj_hairColour::obj_hairColour() : LookSelector({&AvatarLook::avatarHairColour, kHairColours, 434, 408}) {}
obj_hairSelection::obj_hairSelection() : LookSelector({&AvatarLook::avatarHair, kHairStyles, 622, 408}) {}
obj_eyebrowSelection::obj_eyebrowSelection() : LookSelector({&AvatarLook::avatarEyebrow, kEyebrows, 434, 478}) {}
obj_eyeSelection::obj_eyeSelection() : LookSelector({&AvatarLook::avatarEye, kEyes, 622, 478}) {}

void LookCaption::create() {
  sprite_index = std::string(sprite_);
  x = x_;
  y = y_;
  image_xscale = image_yscale = kCaptionScale;
}

}  // namespace characters
