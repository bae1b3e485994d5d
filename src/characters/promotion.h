#pragma once
// Promotions: the character moves up a rank, the global rank follows, the highest rank reached rises
// when passed, and the player sees and hears it.

namespace engine {
class World;
}

namespace characters {

struct CharRecord;

// Single play, once the game's points are in the character's score (the tally's save access calls it).
// True when the character rose a rank.
bool script_promote(engine::World& world, CharRecord& character);

// Online, when the server says the active character rose a rank; nothing past the last online rank.
void script_onlineRankUp(engine::World& world);

}  // namespace characters
