/*
 * Declares one overload of answer for each friend, block, partner or invitation message, so the
 * message's own type picks the handler. A handler can change the oBroadClient it is given, while
 * the message stays read-only.
 */
#pragma once
// The server's answers about friends, blocks, partners and game invitations.

#include "protocol/server_messages.h"

namespace online {

class oBroadClient;

void answer(oBroadClient& client, const protocol::StatusFriendChange& change);
void answer(oBroadClient& client, const protocol::StatusFriendList& list);
void answer(oBroadClient& client, const protocol::StatusBlockChange& change);
void answer(oBroadClient& client, const protocol::StatusBlockList& list);
void answer(oBroadClient& client, const protocol::StatusBlockListEmpty& empty);
void answer(oBroadClient& client, const protocol::StatusGameInvite& invite);
void answer(oBroadClient& client, const protocol::StatusPartnerInvite& invite);
void answer(oBroadClient& client, const protocol::StatusPartnered& partnered);
void answer(oBroadClient& client, const protocol::StatusPartnerLeft& left);

}  // namespace online
