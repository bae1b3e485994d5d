#pragma once
// A character's face as ten small numbers, and the colours that tint its skin and hair.

#include "engine/renderer.h"
#include "rules/character_looks.h"

namespace characters {

// The ten look values, always in this order: the save file, the server's records and the seats all
// carry them so.
struct AvatarLook {
  int skinTone = 0;          // 0-3
  int avatarChin = 0;        // head shape, 0-3
  int avatarEye = 0;         // 0-12
  int avatarEyebrow = 0;     // 0-2
  int avatarMouth = 0;       // 0-8
  int avatarNose = 0;        // 0-8
  int avatarHair = 0;        // 0-25
  int avatarHairColour = 0;  // 0-3, a HairColour
  int avatarShades = 0;      // 0 none, 1-15
  int avatarHat = 0;         // 0 none, 1-18
  constexpr bool operator==(const AvatarLook&) const = default;
};

using rules::kEyebrows;
using rules::kEyes;
using rules::kGlasses;
using rules::kHairColours;
using rules::kHairStyles;
using rules::kHats;
using rules::kHeadShapes;
using rules::kMouths;
using rules::kNoses;
using rules::kSkinTones;

// The look with every value outside its range read as 0, so a damaged record shows the plain face
// instead of asking for a picture that does not exist.
AvatarLook withinRange(const AvatarLook& look);

enum class HairColour : int { Brown = 0, Blonde = 1, Red = 2, Black = 3 };

// Every holder of an avatar keeps these tints as its own fields.
struct AvatarTints {
  engine::Colour skinTone1{213, 140, 87};
  engine::Colour skinTone2{198, 120, 86};
  engine::Colour skinTone3{165, 115, 88};
  engine::Colour skinTone4{116, 69, 61};
  engine::Colour brownHair{128, 64, 0};
  engine::Colour blondeHair{216, 192, 120};
  engine::Colour redHair{213, 131, 57};
  engine::Colour blackHair{0, 0, 0};

  // For values within range (see withinRange).
  engine::Colour skin(int skinTone) const;
  engine::Colour hair(int hairColour) const;
};

}  // namespace characters
