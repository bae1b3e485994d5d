/*
 * A press arms the button; release acts only if it is still armed, so it must run before
 * releaseAnywhere, which disarms it.
 */
#include "characters/page_button.h"

#include "engine/world.h"
#include "shell/button.h"
#include "shell/sound_effects.h"

namespace characters {

void PageButton::press() {
  if (!shell::pressAllowed(world(), {})) return;
  image_index = 1;
  IsClicked = 1;
}

void PageButton::releaseAnywhere() {
  // Frame 1 is the pressed look.
  if (static_cast<int>(image_index) != 1) return;
  image_index = 0;
  IsClicked = 0;
}

void PageButton::release() {
  if (IsClicked != 1 || world().globals.pauseEvents != 0) return;
  shell::script_btnClick(world());
  image_index = 0;
  IsClicked = 0;
  act();
}

}  // namespace characters
