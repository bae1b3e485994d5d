#pragma once
// How a character's flag, rank title and name appear on the screens that show one: a slot of the slots
// screen, the ranking screen and the extras screen.

#include "characters/char_loader.h"
#include "engine/instance.h"

namespace characters {

// Runs while `caller` draws, and shows the character of `shown`: on `room4` (the caller a slot panel) the
// rank title near the panel's top, the name below it and the flag under the avatar; on `rankingInfo` and `avatar_unlocks` the flag
// and the name laid out on the menu backdrop. A nation outside 1 to 55 shows no flag; an empty name shows
// no title and no name.
void script_dspStatsSP(engine::Instance& caller, const LoadedCopies& shown);

}  // namespace characters
