/*
 * Plays the effects behind one switch, playSound, which must be exactly 1. The rewind and the
 * radio noise also set an alarm on the pointer object to the length of their sound, and the next
 * step hangs on that alarm. With effects off they set a short alarm instead, so the game moves on
 * without the sound.
 */
#include "shell/sound_effects.h"

#include <array>
#include <cmath>

#include "engine/world.h"
#include "shell/busy_label.h"
#include "shell/cursor_mask.h"
#include "shell/music.h"

namespace shell {
namespace {

constexpr int kSilentDelay = 2;

bool effectsOn(const engine::World& world) { return world.globals.playSound == 1; }

void playEffect(engine::World& world, const char* sound) {
  if (effectsOn(world)) world.audio().play(sound, false);
}

// Without a pointer object no alarm is set, and the step it would time does not come.
void armPointerTimer(engine::World& world, int timer, int frames) {
  if (auto* mask = world.findFirst<obj_cursorMask>()) mask->setAlarm(timer, frames);
}

}  // namespace

int framesToHear(engine::World& world, const char* sound) {
  // Rounded to the nearest frame, so a sound shorter than half a frame also counts as 0 and gets
  // the fallback delay.
  const int frames = static_cast<int>(std::lround(world.audio().lengthSeconds(sound) * common::kFrameRate));
  return frames > 0 ? frames : kSilentDelay;
}

void script_btnClick(engine::World& world) { playEffect(world, "sound_btnClick1"); }
void script_rankUp(engine::World& world) { playEffect(world, "sound_rankUp"); }
void script_loveStamp(engine::World& world) { playEffect(world, "sound_loveStamp"); }
void script_switchDomino(engine::World& world) { playEffect(world, "sound_switchDom"); }

void script_dominoSound(engine::World& world) {
  const int location = world.globals.location;
  playEffect(world, location == 2 || location == 4 ? "sound_dominoPlayed" : "sound_dominoPlayedBlanket");
}

void script_sndRewind(engine::World& world) {
  if (!effectsOn(world)) {
    armPointerTimer(world, obj_cursorMask::kEnterTableTimer, kSilentDelay);
    return;
  }
  // The label is shown just for the audible wait; the silent path above returns before it.
  if (auto* label = world.findFirst<obj_loadLbl>()) label->visible = true;
  world.audio().play("sound_rewind", false);
  armPointerTimer(world, obj_cursorMask::kEnterTableTimer, framesToHear(world, "sound_rewind"));
}

void script_radioEffect(engine::World& world) {
  if (!effectsOn(world)) {
    armPointerTimer(world, obj_cursorMask::kNextSongTimer, kSilentDelay);
    return;
  }
  static constexpr std::array<const char*, 3> kNoises{"sound_radioChange1", "sound_radioChange2", "sound_radioChange3"};
  // The song is stopped first so that the noise is heard alone.
  script_StopMusic(world);
  // The noise is kept in a variable because the alarm must be timed by the same one that plays.
  const char* noise = kNoises[static_cast<std::size_t>(world.random.irandom(2))];
  world.audio().play(noise, false);
  armPointerTimer(world, obj_cursorMask::kNextSongTimer, framesToHear(world, noise));
}

void script_StopSound(engine::World& world) {
  common::GlobalState& g = world.globals;
  if (!effectsOn(world) || g.currentSoundId == 0) return;
  world.audio().stop(g.currentSoundId);
  // 0 stands for no voice line, so a second call finds nothing to stop.
  g.currentSoundId = 0;
}

}  // namespace shell
