#pragma once
// Steps run once a room has been entered and its objects exist, for rooms that other subsystems build:
// pass them as the room's start code.

namespace engine {
class World;
}

namespace shell {

// The character slots: online, input waits for the server's character list.
void room4Start(engine::World& world);
// Character creation: every new character starts with nation 1.
void avatar_selectStart(engine::World& world);

}  // namespace shell
