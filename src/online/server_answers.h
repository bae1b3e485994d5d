#pragma once
// What the client does with each message of the game server, one message at a time.

#include "protocol/server_messages.h"

namespace engine {
class World;
}

namespace online {

class oBroadClient;

void handleServerMessage(oBroadClient& client, const protocol::ServerMessage& message);

// At the table a lost or ended connection first clears the match, its music and its voice line.
void stopTable(engine::World& world);

}  // namespace online
