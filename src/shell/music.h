#pragma once
// The music: at most one track plays at a time, looped, and only while music is on. Every start does
// nothing while a track plays; a different track needs script_StopMusic first.

namespace engine {
class World;
}

namespace shell {

inline constexpr int kMatchTracks = 6;

void script_MenuMusic(engine::World& world);
void script_ResultsMusic(engine::World& world);
// Draws the match track at random.
void script_GameMusic(engine::World& world);
// Stops whatever plays and starts match track `currentSong`.
void script_ChangeMusic(engine::World& world);
void script_StopMusic(engine::World& world);
// The track fades to silence over four seconds and still counts as playing until it is stopped.
void script_FadeMusic(engine::World& world);

}  // namespace shell
