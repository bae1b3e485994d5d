// The server's friends, blocks, partners and game invitations: who plays which character, and what
// each request of theirs changes.
#include <utility>

#include "server/core/server.h"

namespace server {
namespace {

Outcome sent(std::vector<Outgoing> sends) { return {std::move(sends), {}, {}}; }

Outcome sent(SessionId to, protocol::ServerMessage message) { return sent({{to, std::move(message)}}); }

// Merges the lambdas' call operators into one visitor for std::visit. A plain lambda taking the
// exact message type wins over the generic const auto& one, so the latter catches only the message
// types without a lambda of their own.
template <class... Ts>
struct Overloaded : Ts... {
  using Ts::operator()...;
};
// Lets Overloaded{...} work out its template arguments from the lambdas, whose types cannot be
// written down.
template <class... Ts>
Overloaded(Ts...) -> Overloaded<Ts...>;

}  // namespace

// The session must have logged in, since its account is read without a check. The old character is
// left first, and only that step's messages are returned; if no stored slot has the selected
// number, the session ends up playing nobody.
Outcome Server::playCharacter(SessionId id, const Session& session) {
  Outcome outcome = leaveCharacter(id);
  for (const protocol::SlotRecord& slot : storage_.characters(session.account->id))
    if (slot.slot == session.selectedSlot) playing_.play(id, slot.record.name);
  return outcome;
}

// The order matters: partners_ looks characters up in playing_, so it is told of the leaving while
// the session still has its name there.
Outcome Server::leaveCharacter(SessionId id) {
  invitations_.forget(id);
  Outcome outcome = sent(partners_.characterLeft(id));
  playing_.leave(id);
  return outcome;
}

Outcome Server::listRequest(SessionId id, const protocol::ClientMessage& message) {
  // An empty name means that the session plays no character, and then no list can be read or
  // changed.
  const std::string me = playing_.nameOf(id);
  if (me.empty()) return sent(id, protocol::StatusReply{std::string(kNoCharacterChosen)});
  return std::visit(
      Overloaded{
          [&](const protocol::MsgFriendListRequest&) { return sent(id, friendLists_.friends(me)); },
          [&](const protocol::MsgAddFriend& add) {
            log(id, "friend", "add asked");
            return sent(id, friendLists_.add(me, add.characterName));
          },
          [&](const protocol::MsgRemoveFriend& remove) { return sent(id, friendLists_.remove(me, remove.characterName)); },
          [&](const protocol::MsgBlockListRequest&) { return sent(id, friendLists_.blocks(me)); },
          [&](const protocol::MsgBlockChar& block) {
            log(id, "block", "asked");
            return sent(id, friendLists_.block(me, block.characterName));
          },
          [&](const protocol::MsgUnblockChar& unblock) { return sent(id, friendLists_.unblock(me, unblock.characterName)); },
          [](const auto&) { return Outcome{}; },
      },
      message);
}

// Nothing answers an invitation: the invited player is told, or, when it cannot be, nobody is.
Outcome Server::inviteToGame(SessionId id, const protocol::MsgGameInvite& message, Clock::time_point now) {
  const std::string& me = playing_.nameOf(id);
  const Room* room = rooms_.roomOf(id);
  const std::optional<SessionId> invited = playing_.sessionOf(message.characterName);
  // The test for an absent invited player must come before *invited is read. The block is looked
  // up in the invited player's own list, so that name goes first and the inviter's second; the
  // inviter is not told which condition failed.
  if (me.empty() || !room || room->state != RoomState::Waiting || !invited || *invited == id ||
      friendLists_.blocks(playing_.nameOf(*invited), me))
    return {};
  // Recorded with the room and the time, because acceptGameInvite() lets the player in only if
  // this entry can be taken for the same room.
  invitations_.invite(*invited, room->id, now);
  log(id, "invite", "sent for " + roomName(*room));
  return sent(*invited, protocol::StatusGameInvite{me, room->id});
}

Outcome Server::acceptGameInvite(SessionId id, const Session& session, const protocol::MsgAcceptGameInvite& message,
                                 Clock::time_point now) {
  // Comes before take(), so a session without a character is turned away with its invitations
  // untouched.
  const std::optional<RoomMember> member = roomMember(id, session);
  if (!member) return sent(id, protocol::StatusRoomMessage{std::string(kNoCharacterChosen)});
  if (!invitations_.take(id, message.roomId, now)) {
    log(id, "invite", "refused: no invitation to that room");
    return sent(id, protocol::StatusRoomMessage{std::string(kInvitationExpired)});
  }
  Outcome outcome = sent(rooms_.joinInvited(*member, message.roomId));
  // joinInvited() gives back only messages, so whether the session now sits in a room is read from
  // rooms_.
  if (rooms_.roomOf(id)) log(id, "room", "joined by invitation " + roomName(*rooms_.roomOf(id)));
  return outcome;
}

Outcome Server::askPartner(SessionId id, const protocol::MsgPartnerRequest& message, Clock::time_point now) {
  const std::string& me = playing_.nameOf(id);
  const std::optional<SessionId> asked = playing_.sessionOf(message.characterName);
  // Worked out only when the asked character is being played and the asker has a name. Otherwise
  // it stays false and the request still goes to partners_, which writes the answer in either
  // case.
  const bool refused = asked && !me.empty() && friendLists_.blocks(playing_.nameOf(*asked), me);
  log(id, "partner", "asked");
  return sent(partners_.request(id, message.characterName, refused, now));
}

Outcome Server::acceptPartner(SessionId id, const protocol::MsgAcceptPartner& message, Clock::time_point now) {
  Outcome outcome = sent(partners_.accept(id, message.characterName, now));
  // As with rooms, the result is read back from the state, since accept() returns only messages.
  if (partners_.partnerOf(id)) log(id, "partner", "partnered");
  return outcome;
}

Outcome Server::leavePartner(SessionId id) { return sent(partners_.leave(id)); }

}  // namespace server
