#include "engine/room.h"

#include <stdexcept>

#include "engine/world.h"

namespace engine {

RoomSetup& RoomBuilder::setup() { return world_.roomSetup(); }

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
