/*
 * Finds the view that a frame point or room point falls in, and keeps the build and creation
 * functions of rooms by name. Both searches run from the last view to the first, so where visible
 * views overlap the later one wins. Looking up an unknown room name throws.
 */
#include "engine/room.h"

#include <stdexcept>

#include "engine/world.h"

namespace engine {

namespace {

// Half-open, so of two ports meeting at 512 only the second holds 512.
bool holds(double from, double size, double at) { return at >= from && at < from + size; }

}  // namespace

const View* viewAtFramePoint(const RoomSetup& setup, double frameX, double frameY) {
  if (!setup.viewsEnabled) return nullptr;
  for (auto v = setup.views.rbegin(); v != setup.views.rend(); ++v)
    if (v->visible && holds(v->portX, v->portWidth, frameX) && holds(v->portY, v->portHeight, frameY)) return &*v;
  return nullptr;
}

FramePoint framePointOf(const RoomSetup& setup, double roomX, double roomY) {
  if (!setup.viewsEnabled) return {roomX, roomY};
  // A point that no visible view holds is still mapped, through view 0 even if hidden, and can
  // land outside its port.
  const View* seenIn = &setup.views[0];
  for (auto v = setup.views.rbegin(); v != setup.views.rend(); ++v)
    if (v->visible && holds(v->x, v->width, roomX) && holds(v->y, v->height, roomY)) {
      seenIn = &*v;
      break;
    }
  return {seenIn->frameX(roomX), seenIn->frameY(roomY)};
}

RoomSetup& RoomBuilder::setup() { return world_.roomSetup(); }

// Adding a name again replaces both of its functions.
void RoomRegistry::add(const std::string& name, RoomBuildFn build, RoomStartFn creationCode) {
  rooms_[name] = Entry{std::move(build), std::move(creationCode)};
}

const RoomBuildFn& RoomRegistry::build(const std::string& name) const {
  auto it = rooms_.find(name);
  if (it == rooms_.end()) throw std::out_of_range("no room named " + name);
  return it->second.build;
}

const RoomStartFn& RoomRegistry::creationCode(const std::string& name) const {
  auto it = rooms_.find(name);
  if (it == rooms_.end()) throw std::out_of_range("no room named " + name);
  return it->second.creationCode;
}

std::vector<std::string> RoomRegistry::names() const {
  std::vector<std::string> out;
  for (const auto& [name, entry] : rooms_) out.push_back(name);
  return out;
}

}  // namespace engine
