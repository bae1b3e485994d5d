/*
 * Resets look values that are out of range to 0 and turns skin and hair colour numbers into the
 * holder's own tints. Both tint lookups have a default, so an unknown number gives the first skin
 * tone or brown hair.
 */
#include "characters/avatar_look.h"

namespace characters {
namespace {

// Resets instead of clamping: with a count of 4, 3 stays but 4 and -1 become 0.
int within(int value, int count) { return value >= 0 && value < count ? value : 0; }

}  // namespace

// Glasses and hats allow one value more than their count, because 0 means none.
AvatarLook withinRange(const AvatarLook& look) {
  return {
      within(look.skinTone, kSkinTones),
      within(look.avatarChin, kHeadShapes),
      within(look.avatarEye, kEyes),
      within(look.avatarEyebrow, kEyebrows),
      within(look.avatarMouth, kMouths),
      within(look.avatarNose, kNoses),
      within(look.avatarHair, kHairStyles),
      within(look.avatarHairColour, kHairColours),
      within(look.avatarShades, kGlasses + 1),
      within(look.avatarHat, kHats + 1),
  };
}

engine::Colour AvatarTints::skin(int skinTone) const {
  // Numbers start at 0 but the field names at 1, so 1 picks skinTone2.
  switch (skinTone) {
    case 1: return skinTone2;
    case 2: return skinTone3;
    case 3: return skinTone4;
    default: return skinTone1;
  }
}

engine::Colour AvatarTints::hair(int hairColour) const {
  switch (static_cast<HairColour>(hairColour)) {
    case HairColour::Blonde: return blondeHair;
    case HairColour::Red: return redHair;
    case HairColour::Black: return blackHair;
    default: return brownHair;
  }
}

}  // namespace characters
