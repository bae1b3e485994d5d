#pragma once
// The rules of each game style as the style choice shows them, one text a paragraph.

#include <string>
#include <vector>

#include "common/types.h"

namespace shell {

std::vector<std::string> styleRulesText(common::GameStyle style, bool partners);

}  // namespace shell
