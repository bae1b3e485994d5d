#pragma once
// The avatar of the menu screens: the character slots, the avatar editor, the extras screen. Its
// creators set the look; the editors change it in place.

#include <string_view>

#include "characters/avatar_look.h"
#include "engine/instance.h"

namespace characters {

inline constexpr std::string_view kAvatarBackdropSprite = "sprite335";

class avatarCreate : public engine::Instance, public AvatarTints {
 public:
  // The look under this holder's own names; the head shape is its frame (image_index).
  int skin_colour = 0;
  int eye_index = 0;
  int eyebrow_index = 0;
  int mouth_index = 0;
  int nose_index = 0;
  int hair_index = 0;
  int hair_colour = 0;
  int shades = 0;
  int hat = 0;

  AvatarLook look() const;
  void setLook(const AvatarLook& look);

  void create() override;
  void draw() override;

  // The drawing scale for each screen that shows one.
  static double scaleIn(std::string_view room);
  static bool showsBackdrop(std::string_view room);
};

}  // namespace characters
