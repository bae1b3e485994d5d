#pragma once
// The snake layout of the line of play: where a tile laid at an open end goes, how it is turned, how
// the end moves on and turns at the corner markers, and where the end targets then stand.
//
// Legs. Top end: T1 left until `obj_upPos`, T2 up until `obj_rightPos`, T3 right until
// `obj_leftDownPos`, then T4 down when the bottom end has not turned yet, else T3' on to the right.
// Bottom end: B1 right until `obj_downPos`, B2 down until `obj_leftPos`, then B3 left.

#include "engine/world.h"
#include "table/tile.h"

namespace table {

// The width and the length of a tile on the line (a 50 by 100 tile at the board scale), exact so that
// every half and quarter of them is exact too.
inline constexpr double W = 19;
inline constexpr double H = 38;

enum class Leg { T1, T2, T3, T4, T3Straight, B1, B2, B3 };

Leg currentLeg(engine::World& world, End end);

// Is the open end of `leg` standing exactly where a non-double corner left it?
bool isFirstAfterCorner(engine::World& world, Leg leg);

// The angle a tile is laid with on `leg`: a non-double along the leg with its matching half towards the
// line, a double across the leg (across the old one when it is the first tile after a corner).
double layingAngle(Leg leg, bool isDouble, bool topNumMatches, bool firstAfterCorner);

// The angle for `tile` at `end` of the line as it stands now.
double layingAngle(engine::World& world, const obj_d_parent& tile, End end, bool topNumMatches);

// Lays `tile` (already turned by `layingAngle`, its `double_` set for a double) at `end`: it moves from
// the open end to its place, the end moves on, a corner turns and the end's target moves.
void layAtEnd(engine::World& world, obj_d_parent& tile, End end);

// The opening tile at the centre spot sets both open ends and places both targets.
void setOpeningEnds(engine::World& world, const obj_d_parent& opening);

}  // namespace table
