#pragma once
// The persistent input object: it follows the pointer and carries the input and housekeeping that belong
// to no single screen, and timers that other screens arm to act a number of frames later, across a room
// change.

#include "engine/instance.h"

namespace engine {
class World;
}

namespace shell {

class obj_cursorMask : public engine::Instance {
 public:
  static constexpr int kDoubleClickTimer = 0;
  static constexpr int kCharacterListTimer = 1;
  static constexpr int kEnterTableTimer = 2;
  static constexpr int kNextSongTimer = 3;
  static constexpr int kPanBlockTimer = 4;
  static constexpr int kDoubleClickFrames = 20;
  static constexpr double kHandRowY = 524;

  int singleClick = 0;
  int magMoveDelay = 0;
  int getCharacters = 0;
  int thisDom = 0;
  int domClick = 0;
  double xs = 0, ys = 0;

  void create() override;
  void alarm(int timer) override;
  void endStep() override;
  void rightPressAnywhere() override;
  void pressAnywhere() override;
  void roomEnd() override;
  void roomStart() override;
  void gameEnd() override;
  void keyF1() override;

 private:
  bool panAnchored_ = false;  // the held button's press set xs, ys for panning
  void enterTable();
  void pan();
  void phoneBack();
  void toggleMagnifier();
};

// Stops a way to the table that the match start set off on; true when one was under way.
bool callOffTable(engine::World& world);

}  // namespace shell
