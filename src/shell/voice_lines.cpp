/*
 * Sends each line through one gate, so with the voice option at anything but 1 a call does nothing
 * and queues nothing; the welcome needs both music globals at 0 as well.
 */
#include "shell/voice_lines.h"

#include "engine/world.h"

namespace shell {
namespace {

void say(engine::World& world, const char* line) {
  if (world.globals.playVoice == 1) world.audio().play(line, false);
}

}  // namespace

void script_welcome(engine::World& world) {
  if (world.globals.playMusic == 0 && world.globals.musicPlaying == 0) say(world, "vo_welcome1");
}

void script_fullExit(engine::World& world) { say(world, "vo_exit"); }
void script_exitGame(engine::World& world) { say(world, "vo_exitGame"); }
void script_Ok(engine::World& world) { say(world, "vo_noProblem"); }
void script_yeahMan(engine::World& world) { say(world, "vo_yeahMan"); }

}  // namespace shell
