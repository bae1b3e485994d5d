#pragma once
// The title screen: its music starts, and its start button opens the landing menu.

#include "shell/button.h"

namespace shell {

// Starts the menu music and removes itself.
class oMainScreen : public engine::Instance {
 public:
  void create() override;
};

// Shows its pressed frame with no check, and acts on any release on it.
class obj_startGameBtn : public Button {
 public:
  obj_startGameBtn() : Button({.lock = false, .transition = false, .click = true, .armed = false}) {}
  void create() override;

 protected:
  void act() override;
};

}  // namespace shell
