#pragma once
// The three character slots of `room4`. A filled slot shows its character and, on a tap, makes it the
// active character; an empty one opens the avatar editor for that slot. Only one panel can be held at a
// time, and a release on a panel other than the one pressed does nothing.

#include "characters/char_loader.h"
#include "engine/instance.h"

namespace characters {

inline constexpr int kSlotCount = 3;

class obj_statsPanel : public engine::Instance, public LoadedCopies {
 public:
  explicit obj_statsPanel(int slot) : slot(slot) {}

  const int slot;  // `charCreate` of this panel, 1 to 3
  int IsClicked = 0;
  // Online: the busy label of this slot, shown until the server's list says what the slot holds.
  engine::InstanceId busyLabel = engine::kNoone;

  bool filled() const { return sprite_index == kFilledSlotSprite; }
  bool showsPressed() const { return static_cast<int>(image_index) == 1; }

  void create() override;
  void press() override;
  void releaseAnywhere() override;
  void release() override;
  void draw() override;
  // Online: timer 1 fills the panel from the client's slot list, timer 2 leaves it empty.
  void alarm(int timer) override;

 private:
  bool anotherPanelPressed() const;
  void waitForServer();
  void fillFromServer();
  void stopWaiting();
};

class obj_statsPanel1 : public obj_statsPanel {
 public:
  obj_statsPanel1() : obj_statsPanel(1) {}
};
class obj_statsPanel2 : public obj_statsPanel {
 public:
  obj_statsPanel2() : obj_statsPanel(2) {}
};
class obj_statsPanel3 : public obj_statsPanel {
 public:
  obj_statsPanel3() : obj_statsPanel(3) {}
};

// The panel of a slot; null when the screen has none.
obj_statsPanel* slotPanel(engine::World& world, int slot);

// Makes the filled slot `charCreate` the active character and moves on to the game-style selection
// (single play) or announces it to the game server, which opens the lobby.
void script_activateChar(engine::World& world);

}  // namespace characters
