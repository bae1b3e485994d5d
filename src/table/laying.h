#pragma once
// What every mover of seats 2 to 4 does with a tile it has chosen, a computer seat in single play and
// a remote player relayed online alike: the line takes the tile at once, the tile turns to its laying
// angle, face up, and is marked played; its glide then carries it to the end.

#include "engine/world.h"
#include "rules/move.h"
#include "table/seats.h"
#include "table/tile.h"

namespace table {

// The unplayed tile `number` of a seat (1 to 4), or null when the seat does not hold it.
obj_d_parent* heldTile(engine::World& world, int seat, int number);

// Lays `tile` at the end of `move` on the line and turns it; false, changing nothing, when it does not
// fit that end.
bool layOnLine(engine::World& world, obj_d_parent& tile, rules::Move move);

// The opening tile of a seat 2 to 4 (upright for a double, crosswise otherwise) is marked and set
// gliding to the centre spot.
void startLeadGlide(engine::World& world, obj_d_parent& tile);

}  // namespace table
