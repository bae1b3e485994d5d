#pragma once
// The account screens: the choice between logging in and creating an account, the login screen (with
// the password recovery) of each platform kind, and the account creation.

namespace engine {
class RoomRegistry;
}

namespace online {
void registerAccountRooms(engine::RoomRegistry& rooms);
}  // namespace online
