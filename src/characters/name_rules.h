#pragma once
// The create button's name check: the rules every name must pass are the game's own (rules/character_names.h).

#include <string>
#include <string_view>

namespace characters {

// The checker's fields, as the create button keeps them.
struct NameCheck {
  std::string errorMsg;
  int isValid = 0;
};

// Sets `errorMsg` (empty first) and, when every rule passes, `isValid` to 1.
void script_validateName(NameCheck& caller, std::string_view name);

}  // namespace characters
