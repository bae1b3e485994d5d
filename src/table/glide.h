#pragma once
// Tiles that a computer seat or a remote player lays glide to the line at 5 pixels a frame and land on
// the first frame in which they are within 5 pixels of their point, never overshooting.

#include "engine/world.h"
#include "table/seats.h"
#include "table/tile.h"

namespace table {

inline constexpr double kGlideSpeed = 5;

// Starts a tile gliding towards (x, y) on the first frame of its glide and reports whether it has
// arrived, that is lies within one step of the point.
bool glideTowards(obj_d_parent& tile, double x, double y);

// The first tile of a game comes to rest on the centre spot: its values open the line, both ends and
// targets are set, and the turn passes on (single play) or the landing is reported (online).
void landOpeningTile(engine::World& world, obj_d_parent& tile);

// One frame of the opening tile's glide to the centre spot, and its landing.
void movePose(engine::World& world, engine::InstanceId openingTile);

// One frame of the mover's tile glide to its open end, and its landing. `seat` is the seat whose turn
// it is in single play, 0 online.
void script_moveDomino(engine::World& world, Mover& mover, int seat);

}  // namespace table
