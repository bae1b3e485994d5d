/*
 * Ends online play with a single call that opens the message first and then changes room.
 */
#include "shell/lost_connection.h"

#include "engine/world.h"
#include "shell/dialogs.h"
#include "shell/transition.h"

namespace shell {

common::RoomNumber loginRoomFor(common::PlatformKind kind) {
  return kind == common::PlatformKind::Android ? common::RoomNumber::room_mplayLogin
                                               : common::RoomNumber::room_loginNormal;
}

void showLostConnection(engine::World& world) {
  openMessage(world, kLostConnection);
  // The platform kind alone decides the room: Ios, for example, gets room_loginNormal.
  goToRoomPlain(world, loginRoomFor(world.platformKind()));
}

}  // namespace shell
