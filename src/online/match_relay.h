#pragma once
// The server's messages of a match in play, turned into the table's state: whose turn it is, the
// plays, leads and passes of the other three seats, each new deal, and the end of every game. The
// client acknowledges every move it was told of, once it has been shown (MsgMoveShown). A move that
// does not fit the table (a seat not on turn, a tile it does not hold, an end it does not match) is
// left alone: the server checks every move, so such a move can only come from a fault.

#include "protocol/server_messages.h"

namespace online {

class oBroadClient;

void answer(oBroadClient& client, const protocol::StatusTurn& turn);
void answer(oBroadClient& client, const protocol::StatusTilePlayed& played);
void answer(oBroadClient& client, const protocol::StatusPosePlayed& pose);
void answer(oBroadClient& client, const protocol::StatusPassed& passed);
void answer(oBroadClient& client, const protocol::StatusNextDeal& deal);
void answer(oBroadClient& client, const protocol::StatusGameWon& won);
void answer(oBroadClient& client, const protocol::StatusGameBlocked& blocked);

}  // namespace online
