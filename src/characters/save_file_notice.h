#pragma once
// Tells the player when the save file could not be read (it was kept aside) or could not be written
// (the last progress is not saved). The problem is found in the middle of some handler; the message
// waits for a safe moment: no dialog open, no transition running, whatever room the game has moved to.

#include <string>
#include <string_view>

#include "engine/instance.h"

namespace characters {

inline constexpr std::string_view kDamagedSaveCaption =
    "Your saved characters#could not be read.#The file was kept aside.";
inline constexpr std::string_view kUnsavedCaption = "Your progress#could not be saved.";

class obj_saveFileNotice : public engine::Instance {
 public:
  std::string caption;

  void create() override;
  void step() override;
};

// Arranges the message unless the same one is already waiting.
void noticeSaveFileProblem(engine::World& world, std::string_view caption);

}  // namespace characters
