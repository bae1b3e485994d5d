/*
 * Holds the splash until alarm 0 sets fading, then lowers the opacity a little each step and
 * changes room.
 */
#include "shell/splash.h"

#include "engine/world.h"
#include "shell/transition.h"

namespace shell {

void oCompanySplash::create() {
  sprite_index = "spr_companySplash";
  image_alpha = 1;
  fading = false;
  setAlarm(0, 2 * common::kFrameRate);
}

void oCompanySplash::alarm(int timer) {
  if (timer == 0) fading = true;
}

void oCompanySplash::step() {
  if (!fading) return;
  image_alpha -= kFadeStep;
  // From 1 in steps of 0.05 this takes about twenty steps. Clearing fading keeps later steps from
  // asking for the room again.
  if (image_alpha <= 0) {
    fading = false;
    goToRoomPlain(world(), common::RoomNumber::MainScreen);
  }
}

}  // namespace shell
