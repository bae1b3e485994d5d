/*
 * Makes the two end targets, shows or hides them as a pair, and moves them beside the open ends of
 * the line. The four placing functions share one scheme: read an end's position from the globals
 * and step one target width away from it, each in its own direction. They leave visibility to
 * showEndTargets, and they move nothing until createEndTargets has run, because a target that
 * isn't found is skipped.
 */
#include "table/targets.h"

#include "common/sprite_catalog.h"

namespace table {
namespace {

constexpr const char* kTargetSprite = "spr_addTarget";

template <class Target>
void placeTarget(engine::World& world, double x, double y) {
  if (Target* t = world.findFirst<Target>()) t->x = x, t->y = y;
}

}  // namespace

void obj_add_parent::create() {
  sprite_index = kTargetSprite;
  image_xscale = image_yscale = kTargetScale;
  image_speed = 0.2;
}

void createEndTargets(engine::World& world) {
  world.instance_create<obj_addTop>(0, 0).visible = false;
  world.instance_create<obj_addBottom>(0, 0).visible = false;
}

void showEndTargets(engine::World& world, bool shown) {
  world.forEach<obj_add_parent>([&](obj_add_parent& t) { t.visible = shown; });
}

double targetWidth(engine::World& /*world*/) {
  const common::SpriteInfo* info = common::findSprite(kTargetSprite);
  // A sprite missing from the catalogue gives width 0, so the target would then sit right on its
  // open end.
  return info ? info->width * kTargetScale : 0;
}

void script_setAddButtons(engine::World& world, int which) {
  const auto& g = world.globals;
  const double w = targetWidth(world);
  // Tested by exclusion: 1 moves only the top target, 2 only the bottom one, and 0 or 3 moves
  // both.
  if (which != 2) placeTarget<obj_addTop>(world, g.TopXPos - w, g.TopYPos);
  if (which != 1) placeTarget<obj_addBottom>(world, g.BottomXPos + w, g.BottomYPos);
}

void script_setAddButtons2(engine::World& world, int which) {
  const auto& g = world.globals;
  const double w = targetWidth(world);
  if (which == 1) placeTarget<obj_addTop>(world, g.TopXPos, g.TopYPos - w);
  if (which == 2) placeTarget<obj_addBottom>(world, g.BottomXPos, g.BottomYPos + w);
}

void script_setAddButtons3(engine::World& world, int which) {
  const auto& g = world.globals;
  const double w = targetWidth(world);
  if (which == 1) placeTarget<obj_addTop>(world, g.TopXPos + w, g.TopYPos);
  if (which == 2) placeTarget<obj_addBottom>(world, g.BottomXPos - w, g.BottomYPos);
}

void script_setAddButtons4(engine::World& world, int which) {
  const auto& g = world.globals;
  if (which == 1) placeTarget<obj_addTop>(world, g.TopXPos, g.TopYPos + targetWidth(world));
}

}  // namespace table
