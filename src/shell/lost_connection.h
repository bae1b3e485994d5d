#pragma once
// The one answer to a lost or missing game-server connection: the message, and a plain change to the
// login screen of the platform kind.

#include "common/types.h"

namespace engine {
class World;
}

namespace shell {

inline constexpr const char* kLostConnection = "Lost connection#to server";

// Android has its own login screen; every other kind logs in on the normal one.
common::RoomNumber loginRoomFor(common::PlatformKind kind);

// Shows "Lost connection#to server" and goes, plain, to the login screen, where the message stays
// until its OK is pressed.
void showLostConnection(engine::World& world);

}  // namespace shell
