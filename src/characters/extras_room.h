#pragma once
// The avatar extras screen `avatar_unlocks`: the active character's avatar, dressed in the glasses and
// hat the highest rank earned has opened, and saved on request.

namespace engine {
class RoomRegistry;
}

namespace characters {

void registerExtrasRoom(engine::RoomRegistry& rooms);

}  // namespace characters
