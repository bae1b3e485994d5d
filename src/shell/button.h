#pragma once
// The one button idiom of the game: a press on the button shows frame 1 and arms it; a release
// anywhere disarms it; a release on the armed button plays the click and acts. Each check can be
// dropped for the buttons that work without it.

#include "engine/instance.h"

namespace shell {

struct ButtonChecks {
  bool lock = true;        // presses and releases are refused while the modal lock is on
  bool transition = true;  // presses are refused while a transition runs
  bool click = true;       // the click plays before the button acts
  bool armed = true;       // a release acts only on an armed button
};

class Button : public engine::Instance {
 public:
  explicit Button(ButtonChecks checks = {}) : checks_(checks) {}

  int IsClicked = 0;

  void press() override;
  void releaseAnywhere() override;
  void release() override;

 protected:
  virtual void act() = 0;
  bool mayPress() const;

 private:
  ButtonChecks checks_;
};

// Switches and page tabs: they act on the press itself, with or without the click.
class PressButton : public engine::Instance {
 public:
  explicit PressButton(ButtonChecks checks = {.lock = true, .transition = false, .click = false, .armed = false})
      : checks_(checks) {}
  void press() override;

 protected:
  virtual void act() = 0;

 private:
  ButtonChecks checks_;
};

// The modal lock is off and no transition runs (each as far as the checks ask).
bool pressAllowed(const engine::World& world, const ButtonChecks& checks);

}  // namespace shell
