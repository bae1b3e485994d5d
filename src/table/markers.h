#pragma once
// The five corner markers of the line of play. A leg runs until a tile would overlap its marker.

#include "engine/instance.h"
#include "engine/world.h"

namespace table {

class obj_dir_parent : public engine::Instance {
 public:
  void create() override;
};
class obj_upPos : public obj_dir_parent {};
class obj_rightPos : public obj_dir_parent {};
class obj_leftDownPos : public obj_dir_parent {};
class obj_downPos : public obj_dir_parent {};
class obj_leftPos : public obj_dir_parent {};

// Half the side of a marker's square area. It reaches a tile's width and a half beyond the line the
// marker was moved to, so that a leg pushed one tile width aside by a double still meets it.
inline constexpr double kMarkerReach = 12;

void createCornerMarkers(engine::World& world);

}  // namespace table
