/*
 * Sets up the five invisible corner markers, each a 24 by 24 area, whose presence tells currentLeg
 * how far each end has come.
 */
#include "table/markers.h"

namespace table {

void obj_dir_parent::create() {
  mask = engine::Box{-kMarkerReach, -kMarkerReach, kMarkerReach, kMarkerReach};
  visible = false;
}

void createCornerMarkers(engine::World& world) {
  world.instance_create<obj_upPos>(262, 372);
  world.instance_create<obj_downPos>(748, 372);
  world.instance_create<obj_leftPos>(832, 466);
  world.instance_create<obj_rightPos>(214, 286);
  world.instance_create<obj_leftDownPos>(782, 260);
}

}  // namespace table
