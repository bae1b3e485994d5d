/*
 * Sets up and steers a second view that stretches part of the room over the whole screen area.
 * addMagnifiedView prepares the room setup, and the other functions then change that setup through
 * the world. View 1 and its backdrop layer are switched together, so the view's visible flag alone
 * tells whether magnification is on.
 */
#include "shell/magnified_view.h"

#include <algorithm>

#include "engine/world.h"

namespace shell {
namespace {

constexpr double kMagnifiedWidth = 600, kMagnifiedHeight = 375;

engine::BackgroundLayer* backdrop(engine::RoomSetup& setup) {
  for (engine::BackgroundLayer& layer : setup.backgrounds)
    if (layer.sprite == kMagnifierBackdrop) return &layer;
  return nullptr;
}

void showMagnified(engine::RoomSetup& setup, bool show) {
  setup.views[1].visible = show;
  // A room without the backdrop layer still switches its view.
  if (engine::BackgroundLayer* layer = backdrop(setup)) layer->visible = show;
}

}  // namespace

void addMagnifiedView(engine::RoomSetup& setup) {
  const double w = setup.width, h = setup.height;
  setup.viewsEnabled = true;
  setup.views[0] = engine::View{true, 0, 0, w, h, 0, 0, w, h};
  // The enlargement is the room's width over 600 and its height over 375: a 1200 by 750 room
  // appears twice as large.
  setup.views[1] = engine::View{false, kMagnifiedHomeX, kMagnifiedHomeY, kMagnifiedWidth, kMagnifiedHeight, 0, 0, w, h};
  // Behind everything else of the room, so that it only shows through the magnified view.
  setup.backgrounds.insert(setup.backgrounds.begin(), engine::BackgroundLayer{std::string(kMagnifierBackdrop), false});
}

bool magnifiedViewOn(engine::World& world) {
  const engine::RoomSetup& setup = world.roomSetup();
  return setup.viewsEnabled && setup.views[1].visible;
}

void magnifiedViewOff(engine::World& world) {
  engine::RoomSetup& setup = world.roomSetup();
  if (!setup.viewsEnabled) return;
  showMagnified(setup, false);
  setup.views[0].visible = true;
}

void toggleMagnifiedView(engine::World& world) {
  engine::RoomSetup& setup = world.roomSetup();
  if (!setup.viewsEnabled) return;
  showMagnified(setup, !setup.views[1].visible);
}

void panMagnifiedView(engine::World& world, double dx, double dy) {
  engine::View& view = world.roomSetup().views[1];
  // From home at 217, a dx of 40 would give 257 and is held at 240. The excess is not remembered.
  view.x = std::clamp(view.x + dx, kMagnifiedMinX, kMagnifiedMaxX);
  view.y = std::clamp(view.y + dy, kMagnifiedMinY, kMagnifiedMaxY);
}

void homeMagnifiedView(engine::World& world) {
  engine::View& view = world.roomSetup().views[1];
  view.x = kMagnifiedHomeX;
  view.y = kMagnifiedHomeY;
}

}  // namespace shell
