#pragma once
// The face page of the avatar editor: eight selectors, each turning one look value of the editor's
// avatar on to the next (after the last it starts again at 0), each with its caption beside it.

#include <string_view>

#include "characters/avatar_look.h"
#include "characters/page_button.h"

namespace characters {

struct LookSelectorRow {
  int AvatarLook::*value;
  int count;  // the values run from 0 to count - 1
  double x, y;
};

class LookSelector : public PageButton {
 public:
  explicit LookSelector(const LookSelectorRow& row) : row_(row) {}
  void create() override;

 protected:
  void act() override;

 private:
  const LookSelectorRow row_;
};

class obj_noseSelection : public LookSelector {
 public:
  obj_noseSelection();
};
class obj_mouthSelection : public LookSelector {
 public:
  obj_mouthSelection();
};
class obj_skinSelection : public LookSelector {
 public:
  obj_skinSelection();
};
class obj_chinSelection : public LookSelector {
 public:
  obj_chinSelection();
};
class obj_hairColour : public LookSelector {
 public:
  obj_hairColour();
};
class obj_hairSelection : public LookSelector {
 public:
  obj_hairSelection();
};
class obj_eyebrowSelection : public LookSelector {
 public:
  obj_eyebrowSelection();
};
class obj_eyeSelection : public LookSelector {
 public:
  obj_eyeSelection();
};

// A selector's caption: a picture drawn at half its size, placed by its corner.
class LookCaption : public shell::obj_optParents {
 public:
  LookCaption(std::string_view sprite, double x, double y) : sprite_(sprite), x_(x), y_(y) {}
  void create() override;

 private:
  const std::string_view sprite_;
  const double x_, y_;
};

class oNose : public LookCaption {
 public:
  oNose() : LookCaption("spr_capNose", 352, 278) {}
};
class oMouth : public LookCaption {
 public:
  oMouth() : LookCaption("spr_capMouth", 510, 278) {}
};
class oSkinColour : public LookCaption {
 public:
  oSkinColour() : LookCaption("spr_capSkin", 282, 348) {}
};
class oChin : public LookCaption {
 public:
  oChin() : LookCaption("spr_capChin", 542, 348) {}
};
class oHairColour : public LookCaption {
 public:
  oHairColour() : LookCaption("spr_capHairColour", 252, 418) {}
};
class oHair : public LookCaption {
 public:
  oHair() : LookCaption("spr_capHair", 542, 418) {}
};
class oEyebrow : public LookCaption {
 public:
  oEyebrow() : LookCaption("spr_capEyebrows", 285, 488) {}
};
class oEyes : public LookCaption {
 public:
  oEyes() : LookCaption("spr_capEyes", 542, 488) {}
};

}  // namespace characters
