#pragma once
// What the pointer object learns from the table: the tile under the pointer, whether a press may count
// towards the magnifier's double click, the drag and match state, and the right-press flip.

#include "shell/extensions.h"

namespace table {

void installTableProbe(shell::TableProbe& probe);

}  // namespace table
