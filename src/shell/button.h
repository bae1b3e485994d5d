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

// The modal lock is off and no transition runs (each as far as the checks ask).
bool pressAllowed(const engine::World& world, const ButtonChecks& checks);

// The idiom's three steps on any instance, for buttons whose class has another parent than the plain
// object (the items of a swappable page).
namespace button_idiom {
void press(engine::Instance& button, int& isClicked, const ButtonChecks& checks);
void releaseAnywhere(engine::Instance& button, int& isClicked);
// True when the button is to act.
bool release(engine::Instance& button, int& isClicked, const ButtonChecks& checks);
}  // namespace button_idiom

template <class Parent>
class ButtonOn : public Parent {
 public:
  explicit ButtonOn(ButtonChecks checks = {}) : checks_(checks) {}

  int IsClicked = 0;

  void press() override { button_idiom::press(*this, IsClicked, checks_); }
  void releaseAnywhere() override { button_idiom::releaseAnywhere(*this, IsClicked); }
  void release() override {
    if (button_idiom::release(*this, IsClicked, checks_)) act();
  }

 protected:
  virtual void act() = 0;
  bool mayPress() const { return pressAllowed(this->world(), checks_); }
  const ButtonChecks& checks() const { return checks_; }

 private:
  ButtonChecks checks_;
};

using Button = ButtonOn<engine::Instance>;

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

}  // namespace shell
