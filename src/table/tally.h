#pragma once
// The end-of-game tally of single play at the table: one frame after the game ended, the scoring of
// the rules is carried onto the seats, the controller's outcome fields and the active character's
// statistics and rank points (one save-file access a game), then the announcer speaks and the banner
// or the continue button shows.

#include "engine/world.h"
#include "rules/match_goal.h"
#include "rules/seats.h"

namespace table {

class obj_startGame;

// The tally, run by the controller's timer 0.
void script_tallyGame(obj_startGame& game);

// Every seat's `wins` and `count_500` as the match stands.
rules::PerSeat<rules::Standing> seatStandings(engine::World& world);

}  // namespace table
