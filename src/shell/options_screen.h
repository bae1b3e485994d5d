#pragma once
// The options of play against the computer, on four pages turned by the tabs or a swipe: sound and
// voice; music and computer level; tile set and partners; table location and random location.

#include "engine/instance.h"
#include "shell/option_pages.h"

namespace engine {
class RoomRegistry;
class World;
}  // namespace engine

namespace shell {

// The page builders of the options screen, by tab: 1 script_option1, 2 script_option4,
// 3 script_option3, 4 script_option2.
void script_option1(engine::World& world);
void script_option4(engine::World& world);
void script_option3(engine::World& world);
void script_option2(engine::World& world);

// A location or tile set that the highest rank has not opened goes back to 1, so that no locked choice
// reaches a match, whatever picture the page showed when it was left.
void forgetLockedChoices(engine::World& world);

class oOptionSwipe : public PageSwipe {};

// Builds the first page when the screen opens.
class obj_menuOptions : public engine::Instance {
 public:
  void create() override;
};

void registerOptionsRoom(engine::RoomRegistry& rooms);

}  // namespace shell
