#pragma once
// The server's answers about rooms: opening, joining and leaving one, its description, the match start
// and the ways a room ends under a player.

#include "protocol/server_messages.h"

namespace online {

class oBroadClient;

void answer(oBroadClient& client, const protocol::StatusWaitRoom& room);
void answer(oBroadClient& client, const protocol::StatusRoomCreated& created);
void answer(oBroadClient& client, const protocol::StatusRoomJoined& joined);
void answer(oBroadClient& client, const protocol::StatusRoomMessage& refusal);
void answer(oBroadClient& client, const protocol::StatusMatchStart& start);
void answer(oBroadClient& client, const protocol::StatusPlayerLeft& left);
void answer(oBroadClient& client, const protocol::StatusHostLeft& left);
void answer(oBroadClient& client, const protocol::StatusRemovedInactive& removed);

}  // namespace online
