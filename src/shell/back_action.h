#pragma once
// The one Back action, shared by every back button and the phone back key. What it does depends on the
// room; rooms without a row ignore it. Its callers check the modal lock and the running transition.

#include "shell/button.h"

namespace shell {

void script_backBtnPressed(engine::World& world);

// Fills the Back rows of the rooms whose steps touch only the shell and the global state.
void registerBackActions();

class obj_backBtn : public Button {
 public:
  void create() override;

 protected:
  void act() override;
};

}  // namespace shell
