#pragma once
// Room changes of the menu screens: the last frame of the room being left is held and blended away over
// the first 30 frames of the new room through one of the transition shaders. Only one change runs at a
// time; without shaders every change is plain.

#include <array>

#include "common/types.h"
#include "engine/instance.h"

namespace shell {

// The controller's `transitions` slots. Slot order is not kind order, so callers name the slot.
enum class TransitionSlot : int {
  Fade = 0,
  ColourBand = 1,
  LeftRight = 2,
  CircleFade = 3,
  Circle = 4,
  CircleFadeReverse = 5,
  CircleReverse = 6,
};

inline constexpr int kTransitionFrames = 30;

class oTransitionController : public engine::Instance {
 public:
  std::array<common::TransitionKind, 7> transitions{};

  void create() override;
  void postDraw() override;

  common::TransitionKind kindOf(TransitionSlot slot) const { return transitions[static_cast<int>(slot)]; }

 private:
  void takeSnapshotAndLeave();
  void drawBlend();
};

// Asks the controller for a change to `room` with transition `kind`; refused (-1) while one runs.
// The later of two requests in one frame wins. Gives 0 when accepted.
int ChangeRoom(engine::World& world, common::TransitionKind kind, common::RoomNumber room);

// The calling rule of every menu change: with shaders, ChangeRoom with the slot's kind; without, plain.
void goToRoom(engine::World& world, TransitionSlot slot, common::RoomNumber room);
// A change at once, with no snapshot and no blend.
void goToRoomPlain(engine::World& world, common::RoomNumber room);
// A change the game server's answer asks for, which the player must not miss: with shaders through
// ChangeRoom, but at once without them or while another change still blends.
void changeRoomForServer(engine::World& world, common::TransitionKind kind, common::RoomNumber room);

// True while a transition blends; buttons take no press then.
bool transitionRunning(const engine::World& world);

}  // namespace shell
