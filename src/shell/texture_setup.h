#pragma once
// The per-room warm-up object: it draws the room's large pictures once far off screen, so that they are
// loaded before the room's first frame, does the room's side job and removes itself.

#include "engine/instance.h"

namespace shell {

class obj_textureSetup : public engine::Instance {
 public:
  void create() override;
};

// Fills the side jobs of the rooms whose jobs touch only the shell and the global state.
void registerWarmUpJobs();

}  // namespace shell
