// The senders: one message each, encoded into the client's buffer and sent as exactly those bytes.
#include "characters/avatar_create.h"
#include "characters/ranking_control.h"
#include "engine/encoding.h"
#include "engine/world.h"
#include "online/broad_client.h"
#include "protocol/client_messages.h"

namespace online {

namespace {

// A charCreate of 2 gives "slot2", the key that the select, create and update messages share.
std::string slotKey(int charCreate) { return "slot" + std::to_string(charCreate); }

// Keeps the low eight bits only: 260 becomes 4 and -1 becomes 255, so callers must pass 0 to 255
// for a value to arrive unchanged.
std::uint8_t byteOf(int value) { return static_cast<std::uint8_t>(value); }

// The login name travels as its Base64 and the password as the MD5 of its Base64, never in the clear.
std::string passwordDigest(const std::string& password) { return engine::md5Hex(engine::base64Encode(password)); }

}  // namespace

// With no socket object this is a plain failure, and so is a send result of zero or less. It does
// not call network_fail(), which leaves its callers free to try again first.
bool oBroadClient::transmit(const protocol::Bytes& buffer) {
  return bclient && bclient->send(buffer) > 0;
}

// Makes one attempt. The buffer is replaced only if encoding succeeds, so after an EncodeError it
// still holds its earlier bytes. Both kinds of failure meet at the single network_fail() call, so
// callers need not report the error again.
bool oBroadClient::sendMessage(const protocol::ClientMessage& message, protocol::Bytes& buffer) {
  bool sent = false;
  try {
    buffer = protocol::encode(message);
    sent = transmit(buffer);
  } catch (const protocol::EncodeError&) {
    // A text the server would refuse cannot go out: the same end as a send that fails.
  }
  if (!sent) network_fail();
  return sent;
}

// Uses pingbuff, so a keep-alive leaves the last message in buff untouched.
bool oBroadClient::SendBroadKeepAlive() { return sendMessage(protocol::MsgKeepAlive{}, pingbuff); }

bool oBroadClient::SendLoginName(int) {
  const auto& g = world().globals;
  return sendMessage(protocol::MsgLogin{engine::base64Encode(g.loginName), passwordDigest(g.pwd), g.server_version},
                     buff);
}

bool oBroadClient::SendChangePwd(int) {
  // The new password goes first and the current one second. Both pass through the digest
  // SendLoginName uses, so the same password has the same form in either message.
  return sendMessage(protocol::MsgChangePassword{passwordDigest(newPwd), passwordDigest(currentPwd)}, buff);
}

bool oBroadClient::SendCharsRequest(int) { return sendMessage(protocol::MsgCharsRequest{}, buff); }

// The id selects the request, and an id that matches neither case asks for the friend list.
bool oBroadClient::RequestFriendList(int id) {
  switch (id) {
    case protocol::MsgLeavePartner::kId:
      return sendMessage(protocol::MsgLeavePartner{}, buff);
    case protocol::MsgBlockListRequest::kId:
      return sendMessage(protocol::MsgBlockListRequest{}, buff);
    default:
      return sendMessage(protocol::MsgFriendListRequest{}, buff);
  }
}

bool oBroadClient::SendWaitInfo(int) { return sendMessage(protocol::MsgWaitInfoRequest{}, buff); }

bool oBroadClient::SendCharName(int) {
  return sendMessage(protocol::MsgSelectChar{slotKey(world().globals.charCreate)}, buff);
}

bool oBroadClient::SendCreateChar(int) {
  const auto& g = world().globals;
  characters::AvatarLook look;
  // Without an avatarCreate instance the message carries the values of a default AvatarLook.
  if (const auto* avatar = world().findFirst<characters::avatarCreate>()) look = avatar->look();
  return sendMessage(protocol::MsgCreateChar{slotKey(g.charCreate), g.userName, byteOf(g.nationality),
                                             byteOf(look.skinTone), byteOf(look.avatarChin), byteOf(look.avatarEye),
                                             byteOf(look.avatarEyebrow), byteOf(look.avatarMouth),
                                             byteOf(look.avatarNose), byteOf(look.avatarHair),
                                             byteOf(look.avatarHairColour)},
                     buff);
}

// The character to delete is the one obj_rankControl holds at this moment, named by its text and
// not by its slot key. With no such instance the name is sent empty.
bool oBroadClient::SendDeleteChar(int) {
  const auto* shown = world().findFirst<characters::obj_rankControl>();
  return sendMessage(protocol::MsgDeleteChar{shown ? shown->name_ : std::string()}, buff);
}

bool oBroadClient::SendUpdateChar(int) {
  const auto* look = world().findFirst<characters::avatarCreate>();
  // Shades and hat both fall back to 0 when no avatarCreate exists; the slot key is sent either
  // way.
  return sendMessage(protocol::MsgUpdateExtras{byteOf(look ? look->shades : 0), byteOf(look ? look->hat : 0),
                                               slotKey(world().globals.charCreate)},
                     buff);
}

// Hosting and joining send the same three bytes and differ only in the message type. Any id other
// than MsgHostRoom::kId joins. The two flags are reduced to 0 or 1, so a roomIsPrivate of 2 would
// go out as 0.
bool oBroadClient::SendBroadKey(int id) {
  const auto& g = world().globals;
  const protocol::RoomRequest request{byteOf(g.gameStyle), byteOf(roomIsPrivate == 1 ? 1 : 0),
                                      byteOf(g.teamPlay == 1 ? 1 : 0)};
  if (id == protocol::MsgHostRoom::kId) return sendMessage(protocol::MsgHostRoom{request}, buff);
  return sendMessage(protocol::MsgJoinRoom{request}, buff);
}

// The first argument is ignored. The other four are narrowed to a byte each and keep this order in
// the message.
bool oBroadClient::SendGameSetup(int, int gameStyle, int tileSet, int location, int partners) {
  return sendMessage(
      protocol::MsgGameSetup{{byteOf(gameStyle), byteOf(tileSet), byteOf(location), byteOf(partners)}}, buff);
}

// Each of these messages carries friendLookUp, so the caller must have stored the name before the
// send runs; a later write to that field replaces the target. An id outside the listed cases asks
// for the player's statistics.
bool oBroadClient::SendFriendStatus(int id) {
  switch (id) {
    case protocol::MsgAddFriend::kId:
      return sendMessage(protocol::MsgAddFriend{friendLookUp}, buff);
    case protocol::MsgRemoveFriend::kId:
      return sendMessage(protocol::MsgRemoveFriend{friendLookUp}, buff);
    case protocol::MsgGameInvite::kId:
      return sendMessage(protocol::MsgGameInvite{friendLookUp}, buff);
    case protocol::MsgPartnerRequest::kId:
      return sendMessage(protocol::MsgPartnerRequest{friendLookUp}, buff);
    case protocol::MsgAcceptPartner::kId:
      return sendMessage(protocol::MsgAcceptPartner{friendLookUp}, buff);
    case protocol::MsgBlockChar::kId:
      return sendMessage(protocol::MsgBlockChar{friendLookUp}, buff);
    case protocol::MsgUnblockChar::kId:
      return sendMessage(protocol::MsgUnblockChar{friendLookUp}, buff);
    default:
      return sendMessage(protocol::MsgPlayerStatsRequest{friendLookUp}, buff);
  }
}

bool oBroadClient::SendAcceptInv(int) { return sendMessage(protocol::MsgAcceptGameInvite{roomToJoin}, buff); }

// The table messages are the only ones worth a second try: losing one stalls the whole table.
bool oBroadClient::SendKey(int id, int first, int second, int third) {
  // Only the arguments a message needs are used: the double six takes first and third, a played
  // tile takes all three, and the other two take none. An unlisted id is sent as a pass.
  switch (id) {
    case protocol::MsgDoubleSix::kId:
      buff = protocol::encode(protocol::MsgDoubleSix{byteOf(first), byteOf(third)});
      break;
    case protocol::MsgMoveShown::kId:
      buff = protocol::encode(protocol::MsgMoveShown{});
      break;
    case protocol::MsgPlayTile::kId:
      buff = protocol::encode(protocol::MsgPlayTile{byteOf(first), byteOf(second), byteOf(third)});
      break;
    default:
      buff = protocol::encode(protocol::MsgPass{});
      break;
  }
  // The second transmit runs only if the first fails, and it sends the same encoded bytes.
  // network_fail() is therefore called once, after both attempts have failed.
  if (transmit(buff) || transmit(buff)) return true;
  network_fail();
  return false;
}

// Sends the leave-room message and ignores both arguments.
bool oBroadClient::sendJoinKey(int, int) { return sendMessage(protocol::MsgLeaveRoom{}, buff); }

}  // namespace online
