#pragma once
// The delete button of the ranking screen: a press asks whether to delete the character shown, and a Yes
// removes that slot's save section. One button a slot, so the answer knows which section to remove.

#include "engine/instance.h"

namespace engine {
class World;
}

namespace characters {

class obj_trash_parent : public engine::Instance {
 public:
  explicit obj_trash_parent(int slot) : slot(slot) {}

  const int slot;
  int dspDialog = 0;  // 1 while its question is open

  void create() override;
  void press() override;
};

class obj_trashBtn : public obj_trash_parent {
 public:
  obj_trashBtn() : obj_trash_parent(1) {}
};
class obj_trashBtn2 : public obj_trash_parent {
 public:
  obj_trashBtn2() : obj_trash_parent(2) {}
};
class obj_trashBtn3 : public obj_trash_parent {
 public:
  obj_trashBtn3() : obj_trash_parent(3) {}
};

// Puts up the delete button of `slot` (1 to 3) at (x, y); none for any other slot.
void createTrashButton(engine::World& world, int slot, double x, double y);

// The ranking screen's answers to its question: Yes deletes the single-play character, No and OK let
// the delete button ask again.
void registerDeleteAnswers();

}  // namespace characters
