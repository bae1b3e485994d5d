#pragma once
// The deal of every game: the four hands of seven, the tile objects of each seat, and the holder of
// the double six.

#include "engine/world.h"

namespace table {

class obj_startGame;

// The hand row stands 40 pixels higher than the table was first laid out for, so that the whole of
// each tile, both halves, shows above the bottom edge of the 640-high frame.
inline constexpr double kHandRowX = 280, kHandRowY = 595, kHandSlotStep = 61;
inline constexpr double kOtherHandStep = 23;

// Empties the deal lists (and, in single play, the controller's shuffle list).
void script_init(engine::World& world);
// Fills `player1` to `player4`: a shuffle in single play, the seat records of `player_info` online.
void script_set(obj_startGame& game);
// Creates the human's seven tiles in the hand row, face down at hand size.
void script_initPlayerHand(engine::World& world);
// Creates the seven tiles of seat 2, 3 or 4 at its place.
void script_initOtherHands(engine::World& world, int seat);
// Finds the holder of the double six and marks the tile to open the game.
void script_findDoubleSix(obj_startGame& game);

}  // namespace table
