#pragma once
// The rank domino of a filled slot: it shows the character's rank, and a tap on it opens the ranking
// screen for that slot. It lies on its panel, so a press on it takes the press away from the panel.

#include "shell/button.h"

namespace characters {

class obj_rankBtn : public shell::Button {
 public:
  obj_rankBtn(int slot, int rank) : slot(slot), rank(rank) {}

  const int slot;
  const int rank;

  void create() override;
  void press() override;

 protected:
  void act() override;
};

class obj_rankBtn1 : public obj_rankBtn {
 public:
  explicit obj_rankBtn1(int rank) : obj_rankBtn(1, rank) {}
};
class obj_rankBtn2 : public obj_rankBtn {
 public:
  explicit obj_rankBtn2(int rank) : obj_rankBtn(2, rank) {}
};
class obj_rankBtn3 : public obj_rankBtn {
 public:
  explicit obj_rankBtn3(int rank) : obj_rankBtn(3, rank) {}
};

// `s1` to `s14`: the online ranks past the twelfth have dominoes of their own; anything past them shows
// the last.
std::string rankDominoSprite(int rank);

}  // namespace characters
