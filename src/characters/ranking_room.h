#pragma once
// The ranking screen `rankingInfo`: one character's rank, points and statistics on four pages, its
// delete button, and the way to its avatar extras.

#include "shell/button.h"

namespace engine {
class RoomRegistry;
}

namespace characters {

class obj_unlocks : public shell::Button {
 public:
  void create() override;

 protected:
  void act() override;
};

void registerRankingRoom(engine::RoomRegistry& rooms);

}  // namespace characters
