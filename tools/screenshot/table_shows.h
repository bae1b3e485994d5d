#pragma once
// What the screenshot tool can put up at the table for a picture, each as the game itself shows it:
// every seat's stats bubble, every seat's pass bubble with its pass face, every seat's love stamp, the
// event banner with a caption, the continue button, the online "Next Game" banner and a toast.

#include <string_view>

#include "engine/world.h"

namespace tools {

// The names --show takes, for the usage text.
inline constexpr std::string_view kTableShows = "stats, passes, stamps, continue, nextgame, toast";

// Puts `what` up in the table room; false when `what` is none of kTableShows or the room is not the table.
bool showAtTable(engine::World& world, std::string_view what);
// The event banner with `caption`, held for as long as a picture takes.
bool showBannerAtTable(engine::World& world, std::string_view caption);

}  // namespace tools
