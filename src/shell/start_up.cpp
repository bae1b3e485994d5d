/*
 * Sets up the global state for a run. objGameStart does the full work: random seed, transition
 * state, shader choice, default options, global lists and the pointer object. obj_mainScrSetup
 * does a shorter version when no pointer object exists, so that object doubles as the mark of a
 * finished set-up.
 */
#include "shell/start_up.h"

#include "engine/platform.h"
#include "engine/world.h"
#include "shell/cursor_mask.h"
#include "shell/music.h"
#include "shell/transition.h"

namespace shell {
namespace {

using common::PlatformKind;

bool dimsScreen(PlatformKind kind) {
  return kind == PlatformKind::Ios || kind == PlatformKind::Android || kind == PlatformKind::WindowsPhone;
}

void createPointerObject(engine::World& world) {
  world.instance_create<obj_cursorMask>(world.input.pointerX(), world.input.pointerY());
}

}  // namespace

void objGameStart::gameStart() {
  engine::World& w = world();
  common::GlobalState& g = w.globals;
  w.random.randomize();
  // Double taps reach the game as presses: the pointer object tells a double click itself.
  g.StartTransition = 0;
  g.CurrentTransition = 0;
  g.TransitionSurf = -1;
  g.TransitionTime = 0;
  g.NewRoom = -1;
  const PlatformKind kind = w.platformKind();
  // The transition controller and shaderEnabled go together: the flag is 1 just when the
  // controller has been created.
  if (kind != PlatformKind::WindowsPhone && w.renderer().shadersAvailable()) {
    w.instance_create<oTransitionController>(0, 0);
    g.shaderEnabled = 1;
  } else {
    g.shaderEnabled = 0;
  }
  if (dimsScreen(kind)) w.platform().setPowerSave(false);
  // Runs before the defaults below, so these have the last word on any field that both set.
  common::script_setGlobalVar(g);
  g.playSound = g.playVoice = g.playMusic = 1;
  g.currentSong = g.currentSongId = g.currentSoundId = g.musicPlaying = 0;
  g.server_version = "1.0.1";
  g.randomLocation = 0;
  g.gameDifficulty = 1;
  g.gameType = 0;
  g.teamPlay = 0;
  g.tileSet = 1;
  g.pauseEvents = 0;
  g.roomNext = -1;
  common::createGlobalLists(g);
  // From here on obj_mainScrSetup finds the pointer object and leaves the state alone; without it
  // the title would reset the options.
  createPointerObject(w);
  instance_destroy();
}

void obj_mainScrSetup::create() {
  engine::World& w = world();
  if (w.exists<obj_cursorMask>()) return;
  common::GlobalState& g = w.globals;
  g.randomLocation = 0;
  g.playSound = g.playVoice = g.playMusic = 1;
  g.musicPlaying = 0;
  g.currentSong = 0;
  g.gameDifficulty = 1;
  g.gameType = 0;
  g.teamPlay = 0;
  g.tileSet = 1;
  g.pauseEvents = 0;
  common::createGlobalLists(g);
  createPointerObject(w);
  script_MenuMusic(w);
}

}  // namespace shell
