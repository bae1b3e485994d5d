#pragma once
// A button that is also an item of a swappable page (the editor's selectors and nation arrows).

#include "shell/button.h"
#include "shell/option_pages.h"

namespace characters {

using PageButton = shell::ButtonOn<shell::obj_optParents>;

}  // namespace characters
