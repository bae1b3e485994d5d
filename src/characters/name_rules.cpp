/*
 * Stores the refusal text for a name; an empty one marks it valid.
 */
#include "characters/name_rules.h"

#include "rules/character_names.h"

namespace characters {

void script_validateName(NameCheck& caller, std::string_view name) {
  caller.errorMsg = rules::nameRefusal(name);
  if (caller.errorMsg.empty()) caller.isValid = 1;
}

}  // namespace characters
