#pragma once
// The header of the extras screen: whose extras these are, and whether any are open yet.

#include <string>

#include "characters/char_loader.h"
#include "engine/instance.h"

namespace characters {

inline constexpr std::string_view kExtrasOpenCaption = "Avatar extras are available!";
inline constexpr std::string_view kNoExtrasCaption = "No avatar extras are unlocked";

class obj_extrasPanel : public engine::Instance, public LoadedCopies {
 public:
  std::string caption;
  bool refusal = false;  // drawn in red

  void create() override;
  void draw() override;
};

}  // namespace characters
