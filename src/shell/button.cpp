#include "shell/button.h"

#include "engine/world.h"
#include "shell/sound_effects.h"
#include "shell/transition.h"

namespace shell {

bool pressAllowed(const engine::World& world, const ButtonChecks& checks) {
  if (checks.lock && world.globals.pauseEvents != 0) return false;
  if (checks.transition && transitionRunning(world)) return false;
  return true;
}

bool Button::mayPress() const { return pressAllowed(world(), checks_); }

void Button::press() {
  if (!mayPress()) return;
  image_index = 1;
  IsClicked = 1;
}

void Button::releaseAnywhere() {
  if (static_cast<int>(image_index) != 1) return;
  image_index = 0;
  IsClicked = 0;
}

void Button::release() {
  if (checks_.armed && IsClicked != 1) return;
  if (checks_.lock && world().globals.pauseEvents != 0) return;
  if (checks_.click) script_btnClick(world());
  image_index = 0;
  IsClicked = 0;
  act();
}

void PressButton::press() {
  if (!pressAllowed(world(), checks_)) return;
  if (checks_.click) script_btnClick(world());
  act();
}

}  // namespace shell
