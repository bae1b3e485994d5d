#pragma once
// Tells the player, once, that the save file could not be read and was kept aside. The damage is found
// in the middle of some handler; the message waits for a safe moment: no dialog open, no transition
// running, whatever room the game has moved to meanwhile.

#include <string_view>

#include "engine/instance.h"

namespace characters {

inline constexpr std::string_view kDamagedSaveCaption =
    "Your saved characters#could not be read.#The file was kept aside.";

class obj_saveFileNotice : public engine::Instance {
 public:
  void create() override;
  void step() override;
};

// Arranges the message unless it is already waiting.
void noticeDamagedSaveFile(engine::World& world);

}  // namespace characters
