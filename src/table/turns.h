#pragma once
// The turn in single play: after every play and every pass the turn step ends the game or hands the
// turn to the next seat; when it comes to the human, the human's pass check runs.

#include "engine/world.h"
#include "rules/hand.h"
#include "table/match_hooks.h"

namespace table {

// The turn step: the block test, then the end of the game or the next seat.
void script_incTurn(engine::World& world);
// Blocks the game when both open ends show one number and all eight of its halves are on the line.
void script_blockCheck(engine::World& world);
// Marks the human as having nothing to play when no tile in hand fits either open end.
void script_passEffectChk(engine::World& world);

// The tiles a seat still holds, in the order of its tile list (deal order).
rules::Hand heldTiles(engine::World& world, int seat);
// Whether any of them fits an open end of the line as it stands; never on an empty line.
bool holdsMatchingTile(engine::World& world, int seat);

// What every pass shows: the seat's bubble and pass face, and the "Pose Pass!" banner with its voice
// line when only the opening tile lies on the line, else the pass line.
void showPass(engine::World& world, int seat);
// Ends the pass face and hides the bubble.
void endPassFace(engine::World& world, int seat);

inline constexpr int kPosePassFrames = 60;

// Fills the turn step, the pass check and the computer leads into the table's hooks.
void installTurnHooks(MatchHooks& hooks);

}  // namespace table
