#pragma once
// The two end targets: the human lays a tile by touching the target at a matching open end.

#include "engine/instance.h"
#include "engine/world.h"

namespace table {

inline constexpr double kTargetScale = 0.5;

class obj_add_parent : public engine::Instance {
 public:
  void create() override;
};
class obj_addTop : public obj_add_parent {};
class obj_addBottom : public obj_add_parent {};

// Both targets, hidden: every game creates them anew.
void createEndTargets(engine::World& world);
void showEndTargets(engine::World& world, bool shown);

// The target's own width at its scale, the step between an open end and its target.
double targetWidth(engine::World& world);

// Place the target of the top end (1), of the bottom end (2), or both (any other value; only the first).
void script_setAddButtons(engine::World& world, int which);
void script_setAddButtons2(engine::World& world, int which);
void script_setAddButtons3(engine::World& world, int which);
void script_setAddButtons4(engine::World& world, int which);

}  // namespace table
