#pragma once
// The sound effects: each plays once, only while sound effects are on. The rewind and the radio noise
// also time the next step on the pointer object's timers, with the effects on or off.

namespace engine {
class World;
}

namespace shell {

void script_btnClick(engine::World& world);
void script_rankUp(engine::World& world);
void script_loveStamp(engine::World& world);
void script_switchDomino(engine::World& world);
// The landing sound of a tile, by the table's cloth or hard top.
void script_dominoSound(engine::World& world);
// Plays the rewind and enters the table when it has been heard.
void script_sndRewind(engine::World& world);
// Plays a radio noise and starts the song in `currentSong` when it has been heard.
void script_radioEffect(engine::World& world);
// Stops the last voice line recorded in `currentSoundId`.
void script_StopSound(engine::World& world);

// Frames that a sound takes to be heard; two for a sound of unknown length, so the step it times
// still comes.
int framesToHear(engine::World& world, const char* sound);

}  // namespace shell
