/*
 * Keeps the rooms in one map by id and, in a second, the room id of each seated session, and turns
 * requests into lists of messages to send. Hosting and joining leave the current room first, then
 * enter adds the seat and the index entry together. waitInfo counts a member's asks and starts the
 * match once the room is ready; from then on inMatch and tick hand play to the room's Match, and
 * settle records results and retires finished rooms. The two maps must agree, so a member goes out
 * only through leave or dissolve, which update both.
 */
#include "server/core/rooms.h"

#include <sodium.h>

#include <algorithm>
#include <array>
#include <limits>
#include <numeric>

#include "common/unlock_table.h"

namespace server {
namespace {

// Governs both the pushes in pushToSeated and the start in startIfReady, so a change here moves
// both.
constexpr int kAsksBeforeShown = 2;
// The highest location setup accepts: a host asking for 5 changes nothing and gets no answer.
constexpr int kLastOfferedLocation = 4;
// Seat k, counted from 0, gets 111 * (k + 1), and freeValue looks for clashes with the same step.
constexpr int kSeatCodeStep = 111;

// libsodium's generator as a standard one, so that std::shuffle draws from the CSPRNG.
struct SodiumBits {
  using result_type = std::uint32_t;
  // std::shuffle needs the bounds as constant expressions, and they must match what
  // randombytes_random returns: any 32-bit value, both ends included.
  static constexpr result_type min() { return 0; }
  static constexpr result_type max() { return std::numeric_limits<result_type>::max(); }
  result_type operator()() const { return randombytes_random(); }
};

// Accepts every number from the first style to the last, so the enumerators between them must have
// no gaps. host and join cast to GameStyle only after this check.
bool knownStyle(std::uint8_t style) {
  return style >= static_cast<int>(common::GameStyle::Tavrin) && style <= static_cast<int>(common::GameStyle::TwoFifty);
}

// The two ends must agree what a request means: both flags travel as 0 or 1 only.
bool wellFormed(const protocol::RoomRequest& request) {
  return knownStyle(request.gameStyle) && request.isPrivate <= 1 && request.partners <= 1;
}

// A quick game is one game, every seat for itself.
bool partnersFor(const protocol::RoomRequest& request) {
  // A quick-game request with the partners flag set is not refused: the flag is dropped, and host
  // and join both treat it as a game without partners.
  return request.partners == 1 && request.gameStyle != static_cast<int>(common::GameStyle::QuickGame);
}

// The client finds seats by scanning the record's values for a seat code, so no other value may be one.
std::uint8_t freeValue(std::uint8_t value) { return value % kSeatCodeStep == 0 && value > 0 ? 0 : value; }

// A byte can hold only two of the four seat codes, 111 and 222. Both become 0, while 0, 110 and
// 112 pass unchanged.
protocol::AvatarLook withoutSeatCodes(protocol::AvatarLook look) {
  for (std::uint8_t* value : {&look.skinTone, &look.avatarChin, &look.avatarEye, &look.avatarEyebrow, &look.avatarMouth,
                              &look.avatarNose, &look.avatarHair, &look.avatarHairColour, &look.avatarShades,
                              &look.avatarHat})
    *value = freeValue(*value);
  return look;
}

// Clamps before narrowing, since a bare cast would wrap: 300 becomes 255 here instead of 44.
std::uint8_t byteOf(int value) { return static_cast<std::uint8_t>(std::clamp(value, 0, 255)); }

std::vector<Outgoing> only(SessionId to, protocol::ServerMessage message) { return {{to, std::move(message)}}; }

// Moves the messages out of the second list, which must not be read afterwards. Order matters to
// callers: what is appended is sent later.
void append(std::vector<Outgoing>& to, std::vector<Outgoing>&& more) {
  to.insert(to.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
}

}  // namespace

bool Room::seated(SessionId session) const {
  return std::any_of(seats.begin(), seats.end(), [&](const Seat& seat) { return seat.member.session == session; });
}

protocol::StatusWaitRoom Room::describe() const {
  protocol::StatusWaitRoom status;
  status.setup = {byteOf(static_cast<int>(style)), byteOf(tileSet), byteOf(location), byteOf(partners ? 1 : 0)};
  for (const Seat& seat : seats)
    // Rank 0 would mark an empty seat, so a seated player always shows at least the first rank.
    status.cards.push_back({byteOf(std::max(seat.member.rank, 1)), byteOf(seat.member.nationality), seat.member.name});
  return status;
}

// Sixteen bytes become 32 hex digits; the 33rd place takes the zero that sodium_bin2hex writes and
// is dropped before returning.
std::string randomRoomId() {
  std::array<unsigned char, 16> bits{};
  randombytes_buf(bits.data(), bits.size());
  std::string hex(bits.size() * 2 + 1, '\0');
  sodium_bin2hex(hex.data(), hex.size(), bits.data(), bits.size());
  hex.pop_back();
  return hex;
}

// The tiles stay a permutation of 0 to kTileCount - 1 through every retry, so no tile is lost or
// doubled however often a deal is refused.
rules::Deal randomDeal() {
  std::array<int, rules::kTileCount> tiles{};
  std::iota(tiles.begin(), tiles.end(), 0);
  rules::Deal deal;
  do {
    std::shuffle(tiles.begin(), tiles.end(), SodiumBits{});
    deal = rules::cutDeal(tiles);
  } while (!rules::dealStands(deal));
  return deal;
}

// partnerOf_ is not set here: it stays an empty function until seatPartnersBy is called, which
// Server does in its own constructor.
Rooms::Rooms(MakeId makeId, Dealer dealer, MatchSettings matchSettings, Recorder recorder)
    : makeId_(std::move(makeId)),
      dealer_(std::move(dealer)),
      matchSettings_(matchSettings),
      recorder_(std::move(recorder)) {}

// Null means the session is in no room. The pointer survives other rooms coming and going, because
// an unordered_map does not move its elements, but not the removal of this room.
Room* Rooms::find(SessionId session) {
  const auto named = roomOfSession_.find(session);
  if (named == roomOfSession_.end()) return nullptr;
  const auto room = rooms_.find(named->second);
  return room == rooms_.end() ? nullptr : &room->second;
}

const Room* Rooms::roomOf(SessionId session) const { return const_cast<Rooms*>(this)->find(session); }

std::vector<Outgoing> Rooms::host(const RoomMember& member, const protocol::RoomRequest& request) {
  // The messages about the old room stay in front of the answer, and the old room is given up even
  // when the request is then refused.
  std::vector<Outgoing> sends = leave(member.session);
  if (!wellFormed(request)) {
    append(sends, only(member.session, protocol::StatusRoomMessage{std::string(kRoomNotOffered)}));
    return sends;
  }
  Room room;
  // An id already in use must be drawn again: emplace would keep the existing room, and the host
  // would be seated in that one.
  do room.id = makeId_();
  while (rooms_.contains(room.id));
  room.style = static_cast<common::GameStyle>(request.gameStyle);
  room.isPrivate = request.isPrivate == 1;
  room.partners = partnersFor(request);
  room.host = member.session;
  // Counts up from 1 and is never reused, so join can tell which of two rooms is older.
  room.opened = ++opened_;
  // The room is moved into the map next, so its id is copied first for the key and the answer.
  const std::string id = room.id;
  Room& placed = rooms_.emplace(id, std::move(room)).first->second;
  append(sends, enter(placed, member, protocol::StatusRoomCreated{id}));
  return sends;
}

std::vector<Outgoing> Rooms::join(const RoomMember& member, const protocol::RoomRequest& request) {
  // Leaving first dissolves a room the member hosted, so the search cannot find it. A room it was
  // only a guest in now has a free seat and may be chosen again.
  std::vector<Outgoing> sends = leave(member.session);
  if (!wellFormed(request)) {
    append(sends, only(member.session, protocol::StatusRoomMessage{std::string(kRoomNotOffered)}));
    return sends;
  }
  const auto style = static_cast<common::GameStyle>(request.gameStyle);
  const bool partners = partnersFor(request);
  Room* best = nullptr;
  for (auto& [id, room] : rooms_) {
    if (room.isPrivate || room.state != RoomState::Waiting || room.style != style || room.partners != partners ||
        room.seats.size() >= kSeatsPerRoom)
      continue;
    // With rooms of 2, 3 and 3 members opened as numbers 1, 5 and 4, number 4 wins. The map has no
    // useful order, so the age test is what settles a tie.
    if (!best || room.seats.size() > best->seats.size() ||
        (room.seats.size() == best->seats.size() && room.opened < best->opened))
      best = &room;
  }
  if (!best) {
    append(sends, only(member.session, protocol::StatusRoomMessage{std::string(kNoOpenRoom)}));
    return sends;
  }
  append(sends, enter(*best, member, protocol::StatusRoomJoined{best->id}));
  return sends;
}

std::vector<Outgoing> Rooms::joinInvited(const RoomMember& member, const std::string& roomId) {
  const Room* current = find(member.session);
  // Accepting an invitation to the room one is already in must not reach leave below, which would
  // dissolve the room if the member hosts it. The seat and its asks stay as they are.
  if (current && current->id == roomId) return only(member.session, protocol::StatusRoomJoined{roomId});
  // A refused invitation leaves the player where it is: its own waiting room, which it may host, stays.
  const auto invited = rooms_.find(roomId);
  if (invited == rooms_.end() || invited->second.state != RoomState::Waiting ||
      invited->second.seats.size() >= kSeatsPerRoom)
    return only(member.session, protocol::StatusRoomMessage{std::string(kRoomNotOffered)});
  // Leaving can dissolve only the member's own room, which is known to be a different one by now,
  // so the invited room is still in the map for the next line.
  std::vector<Outgoing> sends = leave(member.session);
  append(sends, enter(rooms_.at(roomId), member, protocol::StatusRoomJoined{roomId}));
  return sends;
}

namespace {

// Partners across the table; everyone else keeps the order they joined in.
void seatPartnersAcross(Room& room, const PartnerOf& partnerOf) {
  // seatingOrder returns positions in this list, which are used as positions in room.seats, so
  // both must be in the same order and each position must come back once.
  std::vector<SessionId> members;
  for (const Room::Seat& seat : room.seats) members.push_back(seat.member.session);
  std::vector<Room::Seat> seated;
  for (const std::size_t k : seatingOrder(members, partnerOf)) seated.push_back(room.seats[k]);
  room.seats = std::move(seated);
}

}  // namespace

std::vector<Outgoing> Rooms::enter(Room& room, const RoomMember& member, protocol::ServerMessage answer) {
  // The caller has made sure of a free seat and that the member is in no other room. With 0 asks
  // the newcomer gets only its answer, while the push below reaches members who have asked twice.
  room.seats.push_back({member, 0});
  roomOfSession_[member.session] = room.id;
  std::vector<Outgoing> sends = only(member.session, std::move(answer));
  append(sends, pushToSeated(room));
  return sends;
}

std::vector<Outgoing> Rooms::pushToSeated(const Room& room) const {
  std::vector<Outgoing> sends;
  if (room.state != RoomState::Waiting) return sends;
  const protocol::StatusWaitRoom status = room.describe();
  for (const Room::Seat& seat : room.seats)
    if (seat.asks >= kAsksBeforeShown) sends.push_back({seat.member.session, status});
  return sends;
}

std::vector<Outgoing> Rooms::waitInfo(SessionId session, Clock::time_point now) {
  Room* room = find(session);
  // A client asks only from the waiting room, where it is roomless only when its room was dissolved
  // under it: it may have taken that news in before it got there, and would wait for a room that is gone.
  if (!room) return only(session, protocol::StatusHostLeft{});
  // An ask during a match is neither answered nor counted.
  if (room->state != RoomState::Waiting) return {};
  // Counted before the start is considered, so the ask that completes the room also starts its
  // match, with the room's description sent ahead of the start.
  for (Room::Seat& seat : room->seats)
    if (seat.member.session == session) ++seat.asks;
  std::vector<Outgoing> sends = only(session, room->describe());
  append(sends, startIfReady(*room, now));
  return sends;
}

// Four members with 2, 2, 2 and 1 asks do not start; the last one's second ask does. Three members
// never start, however often they ask.
std::vector<Outgoing> Rooms::startIfReady(Room& room, Clock::time_point now) {
  const bool ready = room.seats.size() == kSeatsPerRoom &&
                     std::all_of(room.seats.begin(), room.seats.end(),
                                 [](const Room::Seat& seat) { return seat.asks >= kAsksBeforeShown; });
  if (!ready) return {};
  // Must come before the players are built, because the match seats, the seat codes and the hands
  // all follow the order of room.seats.
  if (room.partners) seatPartnersAcross(room, partnerOf_);
  std::array<MatchSeat, kSeatsPerRoom> players;
  for (std::size_t k = 0; k < kSeatsPerRoom; ++k) {
    const RoomMember& member = room.seats[k].member;
    players[k] = {member.session, member.account, member.name, {member.rank, member.score}};
  }
  room.match = std::make_unique<Match>(room.style, room.partners, std::move(players), matchSettings_, dealer_, now);
  const rules::Deal& deal = room.match->firstDeal();
  protocol::StatusMatchStart start;
  for (std::size_t k = 0; k < room.seats.size(); ++k) {
    const RoomMember& member = room.seats[k].member;
    protocol::SeatInfo seat;
    seat.seatCode = kSeatCodeStep * static_cast<int>(k + 1);
    seat.look = withoutSeatCodes(member.look);
    seat.furtherValue = 0;
    seat.name = member.name;
    std::copy(deal[k].begin(), deal[k].end(), seat.tiles.begin());
    start.seats.push_back(std::move(seat));
  }
  // Takes the room out of join's search and stops pushToSeated and setup from acting on it.
  room.state = RoomState::Playing;
  std::vector<Outgoing> sends;
  for (const Room::Seat& seat : room.seats) sends.push_back({seat.member.session, start});
  return sends;
}

std::vector<Outgoing> Rooms::setup(SessionId session, const protocol::RoomSetup& setup) {
  Room* room = find(session);
  if (!room || room->host != session || room->state != RoomState::Waiting) return {};
  const int highestRank = room->seats.front().member.highestRank;
  // The ranges are tested before the casts, so the unlock rules are asked only about tile sets 1
  // to 6 and locations 1 to 4.
  const bool tileSetFits = setup.tileSet >= 1 && setup.tileSet <= 6 &&
                           common::tileSetOpen(static_cast<common::TileSet>(setup.tileSet), highestRank);
  const bool locationFits = setup.location >= 1 && setup.location <= kLastOfferedLocation &&
                            common::locationOpen(static_cast<common::TableLocation>(setup.location), highestRank);
  // The style and partners are the room's for its life; a setup carrying others changes only the rest.
  if (!tileSetFits || !locationFits) return {};
  // Repeating the current choice sends nothing to the members.
  if (room->tileSet == setup.tileSet && room->location == setup.location) return {};
  room->tileSet = setup.tileSet;
  room->location = setup.location;
  return pushToSeated(*room);
}

// The index entries go first, because erasing the room destroys the seats they are read from. The
// caller's reference is dead afterwards.
void Rooms::dissolve(const Room& room) {
  for (const Room::Seat& seat : room.seats) roomOfSession_.erase(seat.member.session);
  rooms_.erase(room.id);
}

std::vector<Outgoing> Rooms::leave(SessionId session) {
  Room* room = find(session);
  if (!room) {
    roomOfSession_.erase(session);
    return {};
  }
  std::vector<Outgoing> sends;
  if (room->host == session) {
    // The farewells are gathered before dissolve destroys the seats. This holds during a match
    // too: a host leaving ends it for everyone.
    for (const Room::Seat& seat : room->seats)
      if (seat.member.session != session) sends.push_back({seat.member.session, protocol::StatusHostLeft{}});
    dissolve(*room);
    return sends;
  }
  std::erase_if(room->seats, [&](const Room::Seat& seat) { return seat.member.session == session; });
  roomOfSession_.erase(session);
  if (room->state != RoomState::Playing) return pushToSeated(*room);
  // A match cannot go on short of a seat: the others go back to wait for a fourth.
  room->state = RoomState::Waiting;
  // Without a match, inMatch and tick pass this room over, and the zeroed asks below hold back
  // pushes and the next start.
  room->match.reset();
  for (Room::Seat& seat : room->seats) {
    seat.asks = 0;
    sends.push_back({seat.member.session, protocol::StatusPlayerLeft{}});
  }
  return sends;
}

}  // namespace server

namespace server {

MatchStep Rooms::inMatch(SessionId session, const protocol::ClientMessage& message, Clock::time_point now) {
  Room* room = find(session);
  // A room has a match only between startIfReady and the match's end or a player's leaving, so
  // this also covers a room that is waiting.
  if (!room || !room->match) return {};
  Match& match = *room->match;
  MatchStep step;
  if (const auto* six = std::get_if<protocol::MsgDoubleSix>(&message)) step = match.doubleSix(session, *six, now);
  else if (std::holds_alternative<protocol::MsgMoveShown>(message)) step = match.moveShown(session, now);
  else if (const auto* play = std::get_if<protocol::MsgPlayTile>(&message)) step = match.play(session, *play, now);
  else if (std::holds_alternative<protocol::MsgPass>(message)) step = match.pass(session, now);
  return settle(*room, std::move(step));
}

MatchStep Rooms::tick(Clock::time_point now) {
  std::vector<Room*> playing;
  for (auto& [id, room] : rooms_)
    if (room.match) playing.push_back(&room);
  // Settling may retire a room, so the rooms are gathered first.
  MatchStep step;
  // settle removes at most the room it is given, and erasing one element leaves the pointers to
  // the others valid.
  for (Room* room : playing) step.append(settle(*room, room->match->tick(now)));
  return step;
}

MatchStep Rooms::settle(Room& room, MatchStep step) {
  if (!step.results.empty()) {
    // Storing comes first: if it fails, the match is not told of it, no promotion is announced and
    // the members keep their old rank and score.
    if (recorder_(step.results)) {
      room.match->stored(step.results);
      for (const SessionId promoted : step.promoted) step.sends.push_back({promoted, protocol::StatusRankUp{}});
      for (Room::Seat& seat : room.seats)
        for (const MatchSeat& player : room.match->seats())
          if (player.session == seat.member.session) {
            // Copied back into the seat so that a later match in this room starts from the new
            // values. highestRank only rises, so losing a rank closes nothing already opened.
            seat.member.rank = player.character.rank;
            seat.member.score = player.character.score;
            seat.member.highestRank = std::max(seat.member.highestRank, player.character.rank);
          }
    }
    // Cleared whether or not they were stored, so the caller gets neither results nor promotions
    // to handle again.
    step.results.clear();
    step.promoted.clear();
  }
  // Comes last, since dissolve destroys the room and its match; the step is a separate value and
  // can still be returned.
  if (room.match->over()) dissolve(room);
  return step;
}

}  // namespace server
