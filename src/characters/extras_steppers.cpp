/*
 * Steps the avatar's glasses or hat through the open values. create() takes the starting index
 * from the avatar, and act() advances it and writes it back through worn(), a reference to the
 * avatar's own field. The subclasses supply the last value, the open test and that field.
 */
#include "characters/extras_steppers.h"

#include "characters/avatar_create.h"
#include "common/sprite_catalog.h"
#include "common/unlock_table.h"
#include "engine/world.h"

namespace characters {
namespace {

constexpr double kCaptionGap = 16;  // between the caption's right edge and the stepper

}  // namespace

// With last 5, value 2 gives 3 if 3 is open and 0 if not; 5 and negative values give 0. The first
// closed value ends the round, so an open one beyond it is not reached.
int nextOpenExtra(int value, int last, ExtraOpen open, int maxRankEarned) {
  if (value >= last || value < 0) return 0;
  return open(value + 1, maxRankEarned) ? value + 1 : 0;
}

// The screen's avatar exists before the steppers, so each starts from what the character wears.
void ExtrasStepper::create() {
  sprite_index = "spr_arrowRight";
  image_index = 0;
  image_speed = 0;
  IsClicked = 0;
  if (avatarCreate* avatar = world().findFirst<avatarCreate>()) index = worn(*avatar);
}

void ExtrasStepper::act() {
  engine::World& w = world();
  image_index = 0;
  index = nextOpenExtra(index, last(), open(), w.globals.maxRankEarned);
  if (avatarCreate* avatar = w.findFirst<avatarCreate>()) worn(*avatar) = index;
  IsClicked = 0;
}

void ExtrasStepper::draw() {
  drawSelf();
  const common::SpriteInfo* info = common::findSprite(caption());
  if (!info) return;
  engine::SpriteDraw label;
  label.sprite = caption();
  // A stepper at x 560 with a caption 100 wide puts the caption at 560 - 16 - 100 = 444.
  label.x = x - kCaptionGap - info->width;
  // If the stepper has no sprite info the caption's own height is used, which makes the offset
  // below 0.
  const double ownHeight = spriteInfo() ? spriteInfo()->height : info->height;
  label.y = y + (ownHeight - info->height) / 2;
  world().renderer().drawSprite(label);
}

int obj_glasses::last() const { return kGlasses; }
ExtraOpen obj_glasses::open() const { return common::glassesOpen; }
int& obj_glasses::worn(avatarCreate& avatar) const { return avatar.shades; }

int obj_Hat::last() const { return kHats; }
ExtraOpen obj_Hat::open() const { return common::hatOpen; }
int& obj_Hat::worn(avatarCreate& avatar) const { return avatar.hat; }

}  // namespace characters
