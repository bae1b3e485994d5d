/*
 * Holds the checks and steps shared by the buttons. press arms a button, release tells the caller
 * whether to act, and releaseAnywhere disarms; for an armed button release has to run before
 * releaseAnywhere, or isClicked is already 0 and the action is lost.
 */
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

namespace button_idiom {

void press(engine::Instance& button, int& isClicked, const ButtonChecks& checks) {
  if (!pressAllowed(button.world(), checks)) return;
  button.image_index = 1;
  isClicked = 1;
}

void releaseAnywhere(engine::Instance& button, int& isClicked) {
  // The cast drops the fraction, so any frame value from 1 up to 2 counts as pressed.
  if (static_cast<int>(button.image_index) != 1) return;
  button.image_index = 0;
  isClicked = 0;
}

bool release(engine::Instance& button, int& isClicked, const ButtonChecks& checks) {
  if (checks.armed && isClicked != 1) return false;
  if (checks.lock && button.world().globals.pauseEvents != 0) return false;
  if (checks.click) script_btnClick(button.world());
  button.image_index = 0;
  isClicked = 0;
  return true;
}

}  // namespace button_idiom

void PressButton::press() {
  if (!pressAllowed(world(), checks_)) return;
  if (checks_.click) script_btnClick(world());
  act();
}

}  // namespace shell
