#pragma once
// The game's start: the start-up object of the first room, and the fallback for a run that begins in a
// later room.

#include "engine/instance.h"

namespace shell {

// Runs once, on game start, then removes itself.
class objGameStart : public engine::Instance {
 public:
  void gameStart() override;
};

// Stands in a title room; sets up the run only when it did not pass through the first room.
class obj_mainScrSetup : public engine::Instance {
 public:
  void create() override;
};

}  // namespace shell
