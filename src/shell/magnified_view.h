#pragma once
// The enlarged view of the match table (view 1) with its backdrop, turned on and off by a double click
// and panned by a drag within fixed limits.

#include <string_view>

#include "engine/room.h"

namespace engine {
class World;
}

namespace shell {

// The background layer shown only with the magnified view.
inline constexpr std::string_view kMagnifierBackdrop = "bg_magnifier";

inline constexpr double kMagnifiedHomeX = 217, kMagnifiedHomeY = 224;
inline constexpr double kMagnifiedMinX = 205, kMagnifiedMaxX = 240;
inline constexpr double kMagnifiedMinY = 215, kMagnifiedMaxY = 250;

// Gives a room the normal view 0 over the whole room and the hidden view 1 with its backdrop layer.
void addMagnifiedView(engine::RoomSetup& setup);

bool magnifiedViewOn(engine::World& world);
// Hides view 1 and the backdrop and shows view 0; nothing in a room without the views.
void magnifiedViewOff(engine::World& world);
// Shows view 1 and the backdrop when hidden, hides them when shown; view 0 stays as it is.
void toggleMagnifiedView(engine::World& world);
// Moves view 1 by (dx, dy), kept within the panning limits.
void panMagnifiedView(engine::World& world, double dx, double dy);
void homeMagnifiedView(engine::World& world);

}  // namespace shell
