#pragma once
// Shared actions that differ by room. The shell holds the table and the rows for the rooms whose steps
// touch only the shell and the global state; a subsystem that owns a room adds or wraps its row from its
// own registerRooms, since the shell sits below the table, the characters and the online play.

#include <functional>
#include <map>
#include <string>

namespace engine {
class World;
}

namespace shell {

using RoomAction = std::function<void(engine::World&)>;

class RoomActionTable {
 public:
  void set(const std::string& room, RoomAction action) { actions_[room] = std::move(action); }
  // A copy of the row, so that a subsystem can wrap it; empty when the room has none.
  RoomAction find(const std::string& room) const {
    auto it = actions_.find(room);
    return it == actions_.end() ? RoomAction{} : it->second;
  }
  // Runs the room's row; false when the room has none.
  bool run(const std::string& room, engine::World& world) const {
    auto it = actions_.find(room);
    if (it == actions_.end() || !it->second) return false;
    it->second(world);
    return true;
  }

 private:
  std::map<std::string, RoomAction> actions_;
};

}  // namespace shell
