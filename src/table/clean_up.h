#pragma once

#include "engine/world.h"

namespace table {

// Resets the deal state between games and when a match is left (single play and online only).
void script_cleanUp(engine::World& world);

}  // namespace table
