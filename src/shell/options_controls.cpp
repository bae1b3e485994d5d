/*
 * Lets the player change options held in GlobalState, each control reaching its field through a
 * member pointer. Switches write a fixed value, and steppers move through a range.
 */
#include "shell/options_controls.h"

#include "engine/world.h"
#include "shell/extensions.h"
#include "shell/music.h"
#include "shell/sound_effects.h"

namespace shell {
namespace {

using common::GameType;

bool singlePlay(const engine::World& world) { return world.globals.gameType == static_cast<int>(GameType::SinglePlayer); }

}  // namespace

void OptionSwitch::create() {
  sprite_index = sprite_;
  image_index = world().globals.*option == value ? 1 : 0;
}

void OptionSwitch::press() {
  if (!mayChoose()) return;
  world().globals.*option = value;
  // Switches are matched by option field, so the other pairs on the page keep their frames.
  world().forEach<OptionSwitch>([&](OptionSwitch& s) {
    if (s.option == option) s.image_index = &s == this ? 1 : 0;
  });
  // Runs after the value is stored: script_MenuMusic starts nothing unless playMusic is already 1.
  chosen();
}

void obj_MusicOn::chosen() {
  const std::string& room = world().room();
  if (room == "room_options" || room == "room_mplayOptions") script_MenuMusic(world());
}

void obj_MusicOff::chosen() { script_StopMusic(world()); }

bool TeamSwitch::mayChoose() const { return singlePlay(world()); }

int steppedValue(int value, int step, int count) {
  if (value < 1 || value > count) return 1;
  // Adding count keeps the remainder from going negative: with count 4, stepping 1 by -1 gives (-1
  // + 4) % 4 + 1 = 4.
  return ((value - 1 + step) % count + count) % count + 1;
}

void OptionStepper::create() {
  // Online only the host of the room steps its choices.
  const auto& hosts = extensions().hostsOnlineRoom;
  // An unset hostsOnlineRoom counts as not hosting, so the arrow is removed.
  if (world().globals.gameType == static_cast<int>(GameType::Online) && !(hosts && hosts(world()))) {
    instance_destroy();
    return;
  }
  sprite_index = sprite_;
  image_index = 0;
}

void OptionStepper::press() { image_index = 1; }

void OptionStepper::releaseAnywhere() { image_index = 0; }

void OptionStepper::release() {
  if (!singlePlay(world())) return;
  image_index = 0;
  script_btnClick(world());
  int& chosen = world().globals.*option;
  chosen = steppedValue(chosen, step, count);
}

}  // namespace shell
