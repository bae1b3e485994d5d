#pragma once
// The computer opponents at the table: the lead of a game a computer seat won, and the move of each
// turn by the easy or the hard choice, committed to the table or passed.

#include "engine/world.h"
#include "rules/move.h"
#include "table/seats.h"

namespace table {

// Run as the controller when a computer seat (2 to 4) leads: the chosen tile is marked, turned face
// up and set gliding to the centre spot.
void script_findPoseAI(engine::World& world, int seat);

// The move of a computer seat (2 to 4) on its timer, by `gameDifficulty`.
void script_easyAI(obj_player_parent& seat);
void script_hardAI(obj_player_parent& seat);
void computerMove(obj_player_parent& seat);

// Lays the chosen tile: the line, the tile's angle and face, the seat's count and key, then the glide.
void commitMove(obj_player_parent& seat, rules::Move move);
// Passes: the bubble, the pass face and count, the banner or voice line, and the end of the pass
// 60 frames later on the seat's timer.
void passTurn(obj_player_parent& seat);

}  // namespace table
