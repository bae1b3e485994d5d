#pragma once
// The rooms players host and join, from the first host to the match start. A room has an id nobody
// can guess, a game style and a partners flag fixed for its life, a private flag, the host's tile set
// and location, up to four members in join order, and a state.
//
// What the client leaves to us, decided here:
// - Joining takes a public waiting room of the same style and partners flag with a free seat: the
//   fullest one, and among equally full ones the oldest, so that matches fill up rather than spread
//   thin. A private room is never matched. With no such room the answer is StatusRoomMessage
//   kNoOpenRoom; a full room is never matched at all.
// - A member is shown room changes only once it is in the waiting room: the client asks for the room
//   twice after it entered (once from the answer that took it there, once when the screen starts), so
//   until its second ask its asks are answered and nothing is pushed to it. After that every change of
//   members or setup goes to it as StatusWaitRoom unasked.
// - The match starts when four members are seated and each has asked twice: all four get
//   StatusMatchStart with one seat record each, seat codes 111 to 444 in join order, and the room
//   moves to Playing. In a partners room, partners (partnerOf) are first seated across the table.
// - The match itself is match.h's. Each game end's statistics go to the recorder in one call; a
//   promotion is told (StatusRankUp) only once they are stored. When the match is over the room is
//   retired at once: the game sends no leave after its results, so nobody is in it any more.
// - An invited player enters the room of its invitation by the room's id, private or not, while the
//   room waits with a free seat (the invitation itself is checked by the caller).
// - The host leaving (or dropping) dissolves the room: the others get StatusHostLeft, and so does a
//   later ask for the room from anyone in none (the news can reach a client on its way into the
//   waiting room, which then asks for a room that is gone). A guest leaving a waiting room frees its
//   seat; leaving a match sends the others StatusPlayerLeft and takes the room back to Waiting, where
//   each member asks twice again before another match starts.
//
// One thread, like the rest of the server's logic.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "common/types.h"
#include "protocol/records.h"
#include "rules/deal.h"
#include "server/core/match.h"
#include "server/core/outgoing.h"
#include "server/core/partner_seating.h"

namespace server {

inline constexpr std::string_view kNoOpenRoom = "No open game#found";
inline constexpr std::string_view kRoomNotOffered = "Game not#available";
inline constexpr std::string_view kNoCharacterChosen = "Choose a#character first";

inline constexpr std::size_t kSeatsPerRoom = 4;

// A seated player, as the waiting room shows it and the table seats it.
struct RoomMember {
  SessionId session = 0;
  std::string name;
  AccountId account = 0;
  int rank = 1;
  int score = 0;  // points within the rank
  int nationality = 1;
  protocol::AvatarLook look;
  int highestRank = 1;  // the account's highest rank, which opens tile sets and locations
};

enum class RoomState { Waiting, Playing };

struct Room {
  struct Seat {
    RoomMember member;
    int asks = 0;  // waiting-room requests since it entered (or since the last match ended)
  };

  std::string id;
  common::GameStyle style = common::GameStyle::QuickGame;
  bool isPrivate = false;
  bool partners = false;
  int tileSet = 1;
  int location = 1;
  SessionId host = 0;
  RoomState state = RoomState::Waiting;
  std::vector<Seat> seats;  // in join order, partners moved across each other when a match starts
  std::uint64_t opened = 0;  // the order rooms were hosted in
  std::unique_ptr<Match> match;  // while Playing

  bool seated(SessionId session) const;
  protocol::StatusWaitRoom describe() const;
};

// 128 random bits as hex, from the system's CSPRNG.
std::string randomRoomId();
// A deal from a CSPRNG shuffle, shuffled again while the rules refuse it.
rules::Deal randomDeal();

class Rooms {
 public:
  using MakeId = std::function<std::string()>;
  using Dealer = std::function<rules::Deal()>;
  // Stores one game end's results together; false when they could not be stored.
  using Recorder = std::function<bool(const std::vector<CharacterResult>&)>;

  explicit Rooms(MakeId makeId = randomRoomId, Dealer dealer = randomDeal, MatchSettings matchSettings = {},
                 Recorder recorder = [](const std::vector<CharacterResult>&) { return true; });
  void seatPartnersBy(PartnerOf partnerOf) { partnerOf_ = std::move(partnerOf); }

  // A member already in a room leaves it first.
  std::vector<Outgoing> host(const RoomMember& member, const protocol::RoomRequest& request);
  std::vector<Outgoing> join(const RoomMember& member, const protocol::RoomRequest& request);
  std::vector<Outgoing> joinInvited(const RoomMember& member, const std::string& roomId);
  std::vector<Outgoing> waitInfo(SessionId session, Clock::time_point now);
  // The host's tile set and location; anything else, or from anyone else, changes nothing.
  std::vector<Outgoing> setup(SessionId session, const protocol::RoomSetup& setup);
  // Leaving by request and dropping the connection are the same to the others.
  std::vector<Outgoing> leave(SessionId session);
  // A message of the match (MsgDoubleSix, MsgMoveShown, MsgPlayTile, MsgPass); outside a match it
  // changes nothing, since one sent just before a match ended is no offence.
  MatchStep inMatch(SessionId session, const protocol::ClientMessage& message, Clock::time_point now);
  // Every match's deadlines and pauses. Call it every second or so.
  MatchStep tick(Clock::time_point now);

  const Room* roomOf(SessionId session) const;
  std::size_t roomCount() const { return rooms_.size(); }

 private:
  Room* find(SessionId session);
  std::vector<Outgoing> enter(Room& room, const RoomMember& member, protocol::ServerMessage answer);
  std::vector<Outgoing> pushToSeated(const Room& room) const;
  std::vector<Outgoing> startIfReady(Room& room, Clock::time_point now);
  // Stores a game end's results, tells the promotions, and retires the room of a finished match.
  MatchStep settle(Room& room, MatchStep step);
  void dissolve(const Room& room);

  MakeId makeId_;
  Dealer dealer_;
  MatchSettings matchSettings_;
  Recorder recorder_;
  PartnerOf partnerOf_;
  std::uint64_t opened_ = 0;
  std::unordered_map<std::string, Room> rooms_;
  std::unordered_map<SessionId, std::string> roomOfSession_;
};

}  // namespace server
