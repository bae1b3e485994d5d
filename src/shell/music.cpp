/*
 * Starts, swaps, fades and stops the music, keeping its state in world.globals. playMusic is the
 * player's setting, musicPlaying tells whether a track is running, and currentSongId is the handle
 * that stopping and fading need.
 */
#include "shell/music.h"

#include <string>

#include "engine/world.h"

namespace shell {
namespace {

constexpr int kFadeMilliseconds = 4000;

std::string matchTrack(int song) { return "GameRoom" + std::to_string(song); }

void startTrack(engine::World& world, const std::string& track) {
  common::GlobalState& g = world.globals;
  g.currentSongId = world.audio().play(track, true);
  g.musicPlaying = 1;
}

bool mayStart(const engine::World& world) { return world.globals.playMusic == 1 && world.globals.musicPlaying == 0; }

}  // namespace

void script_MenuMusic(engine::World& world) {
  if (mayStart(world)) startTrack(world, "Menus");
}

void script_ResultsMusic(engine::World& world) {
  if (mayStart(world)) startTrack(world, "results");
}

void script_GameMusic(engine::World& world) {
  if (!mayStart(world)) return;
  // Drawn only after the check, so a refused start does not change currentSong while another track
  // plays.
  world.globals.currentSong = world.random.irandomRange(1, kMatchTracks);
  startTrack(world, matchTrack(world.globals.currentSong));
}

void script_ChangeMusic(engine::World& world) {
  common::GlobalState& g = world.globals;
  if (g.playMusic != 1) return;
  // Checked before stopping, so a song number out of range leaves the present track running.
  if (g.currentSong < 1 || g.currentSong > kMatchTracks) return;
  script_StopMusic(world);
  startTrack(world, matchTrack(g.currentSong));
}

void script_StopMusic(engine::World& world) {
  common::GlobalState& g = world.globals;
  // playMusic is not tested, because callers may already have set it to 0 when they stop the
  // track.
  if (g.musicPlaying != 1) return;
  world.audio().stop(g.currentSongId);
  g.currentSongId = 0;
  g.musicPlaying = 0;
}

void script_FadeMusic(engine::World& world) {
  const common::GlobalState& g = world.globals;
  if (g.playMusic == 1 && g.musicPlaying == 1) world.audio().setGain(g.currentSongId, 0, kFadeMilliseconds);
}

}  // namespace shell
