/*
 * Carries a room change from request to finished blend through the global state. A request only
 * records the kind and the target room; the controller's next post-draw copies the frame, enters
 * the room, and later post-draws fade the copy out. Plain changes skip all this and switch rooms
 * directly. The controller must exist for a recorded request to be carried out, which is why
 * callers check for it first.
 */
#include "shell/transition.h"

#include "engine/world.h"
#include "shell/room_numbers.h"
#include "shell/transition_shaders.h"

namespace shell {

using common::RoomNumber;
using common::TransitionKind;

void oTransitionController::create() {
  // The controller has to outlive the room change, because it blends in the new room what it
  // copied in the old one.
  persistent = true;
  // The order must match TransitionSlot, whose numbers index this array.
  transitions = {TransitionKind::Fade,       TransitionKind::ColourBand,        TransitionKind::LeftRight,
                 TransitionKind::CircleFade, TransitionKind::Circle,            TransitionKind::CircleFadeReverse,
                 TransitionKind::CircleReverse};
}

void oTransitionController::postDraw() {
  common::GlobalState& g = world().globals;
  if (g.StartTransition != 0) {
    takeSnapshotAndLeave();
  } else if (g.CurrentTransition != 0) {
    drawBlend();
  }
}

void oTransitionController::takeSnapshotAndLeave() {
  common::GlobalState& g = world().globals;
  engine::Renderer& r = world().renderer();
  g.CurrentTransition = g.StartTransition;
  g.StartTransition = 0;
  g.TransitionTime = 0;
  // -1 means no target is held; the previous snapshot stays allocated until this point.
  if (g.TransitionSurf != -1) r.freeTarget(g.TransitionSurf);
  g.TransitionSurf = r.createTarget(r.frameWidth(), r.frameHeight());
  r.copyFrameToTarget(g.TransitionSurf);
  const std::string_view target = roomName(static_cast<RoomNumber>(g.NewRoom));
  if (target.empty() || !world().rooms().has(std::string(target))) {
    // A number with no room behind it would leave the player under a frozen snapshot.
    g.CurrentTransition = 0;
    return;
  }
  world().room_goto(std::string(target));
}

void oTransitionController::drawBlend() {
  common::GlobalState& g = world().globals;
  engine::Renderer& r = world().renderer();
  const double alpha = static_cast<double>(g.TransitionTime) / kTransitionFrames;
  // Opacity of the old frame is 1 at time 0, 0.5 at 15 and 0 at 30. Clearing the kind before it is
  // read below makes that last frame draw without a shader.
  if (alpha >= 1) g.CurrentTransition = 0;
  const auto kind = static_cast<TransitionKind>(g.CurrentTransition);
  r.drawTargetToScreen(-1, 1, false);
  if (kind != TransitionKind::None) {
    r.setShader(shaderFor(kind));
    setTransitionUniforms(r, kind, g.TransitionTime, r.frameWidth(), r.frameHeight());
  }
  r.drawTargetToScreen(g.TransitionSurf, 1 - alpha, true);
  r.setShader({});
  ++g.TransitionTime;
  r.takeOverPresentation();
  if (g.CurrentTransition == 0) g.TransitionTime = 0;
}

int ChangeRoom(engine::World& world, TransitionKind kind, RoomNumber room) {
  common::GlobalState& g = world.globals;
  // Tests only a running blend, not a waiting request, so a second call in the same frame
  // overwrites the first.
  if (g.CurrentTransition != 0) return -1;
  g.StartTransition = static_cast<int>(kind);
  g.NewRoom = static_cast<int>(room);
  return 0;
}

void goToRoom(engine::World& world, TransitionSlot slot, RoomNumber room) {
  auto* controller = world.findFirst<oTransitionController>();
  if (world.globals.shaderEnabled == 1 && controller) {
    // The result is ignored: a menu change asked for during a blend is simply dropped.
    ChangeRoom(world, controller->kindOf(slot), room);
    return;
  }
  goToRoomPlain(world, room);
}

void goToRoomPlain(engine::World& world, RoomNumber room) {
  const std::string name(roomName(room));
  if (world.rooms().has(name)) world.room_goto(name);
}

void changeRoomForServer(engine::World& world, TransitionKind kind, RoomNumber room) {
  const bool blends = world.globals.shaderEnabled == 1 && world.exists<oTransitionController>();
  // A refusal falls through to the plain change, so the server's request still takes effect.
  if (blends && ChangeRoom(world, kind, room) == 0) return;
  goToRoomPlain(world, room);
}

bool transitionRunning(const engine::World& world) { return world.globals.CurrentTransition != 0; }

}  // namespace shell
