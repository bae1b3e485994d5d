#pragma once
// The lobby, the chosen online character's home screen: its name, and the host and join buttons that
// lead through the choice panels to the game-style screen, whose play button asks the server.

#include <string>

#include "engine/instance.h"
#include "shell/button.h"

namespace engine {
class RoomRegistry;
}

namespace online {

// The player's name box; the name is the one the lobby opened with.
class oTextBox : public engine::Instance {
 public:
  std::string shownName;
  void create() override;
  void draw() override;
};

class oHostBtn : public shell::Button {
 public:
  void create() override;
  void alarm(int timer) override;  // 0: the match-form panel, once the room type is chosen

 protected:
  void act() override;
};

class oJoinBtn : public shell::Button {
 public:
  void create() override;

 protected:
  void act() override;
};

// The lobby's page: the host and join buttons and the partner panel with its buttons. A list panel
// takes its place, and Back from the panel makes it again.
void removeLobbyPage(engine::World& world);
void makeLobbyPage(engine::World& world);

void registerLobbyRoom(engine::RoomRegistry& rooms);

}  // namespace online
