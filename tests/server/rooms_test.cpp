#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "server/core/rooms.h"
#include "server_fixture.h"

namespace server_test {
namespace {

using protocol::RoomRequest;
using protocol::RoomSetup;

constexpr std::uint8_t kQuick = 3, kTavrin = 1, k500 = 4;

RoomMember member(SessionId id, int highestRank = 1) {
  RoomMember m;
  m.session = id;
  m.name = "Player" + std::to_string(id);
  m.rank = 2;
  m.nationality = 7;
  m.highestRank = highestRank;
  return m;
}

template <class Status>
std::vector<SessionId> receivers(const std::vector<Outgoing>& sends) {
  std::vector<SessionId> to;
  for (const Outgoing& send : sends)
    if (std::holds_alternative<Status>(send.message)) to.push_back(send.to);
  return to;
}

template <class Status>
const Status* sentTo(const std::vector<Outgoing>& sends, SessionId id) {
  for (const Outgoing& send : sends)
    if (send.to == id)
      if (const auto* status = std::get_if<Status>(&send.message)) return status;
  return nullptr;
}

// Rooms with numbered ids and a deal that hands out the tiles in order, so seat k holds 7k to 7k+6.
class RoomsTest : public ::testing::Test {
 protected:
  Rooms rooms{[this] { return "room" + std::to_string(++made); }, [] {
                std::array<int, 28> tiles{};
                std::iota(tiles.begin(), tiles.end(), 0);
                return rules::cutDeal(tiles);
              }};
  int made = 0;
  Clock::time_point now = Clock::time_point{} + std::chrono::hours(1);

  // Asks twice, as a client does once it is in the waiting room; gives what the second ask brought.
  std::vector<Outgoing> settleIn(SessionId id) {
    rooms.waitInfo(id, now);
    return rooms.waitInfo(id, now);
  }
};

TEST_F(RoomsTest, HostingOpensAWaitingRoomTheHostAloneSits) {
  const auto sends = rooms.host(member(1), RoomRequest{kTavrin, 0, 1});
  ASSERT_EQ(sends.size(), 1u);
  EXPECT_EQ(std::get<protocol::StatusRoomCreated>(sends[0].message).roomId, "room1");
  const Room* room = rooms.roomOf(1);
  ASSERT_NE(room, nullptr);
  EXPECT_EQ(room->state, RoomState::Waiting);
  EXPECT_TRUE(room->partners);
  const auto answer = rooms.waitInfo(1, now);
  ASSERT_EQ(answer.size(), 1u);
  const auto& wait = std::get<protocol::StatusWaitRoom>(answer[0].message);
  EXPECT_EQ(wait.setup, (RoomSetup{kTavrin, 1, 1, 1}));
  ASSERT_EQ(wait.cards.size(), 1u);
  EXPECT_EQ(wait.cards[0], (protocol::WaitCard{2, 7, "Player1"}));
}

TEST_F(RoomsTest, RealRoomIdsAreLongRandomAndDistinct) {
  std::set<std::string> ids;
  for (int k = 0; k < 50; ++k) ids.insert(randomRoomId());
  EXPECT_EQ(ids.size(), 50u);
  for (const std::string& id : ids) {
    EXPECT_EQ(id.size(), 32u);
    EXPECT_TRUE(std::all_of(id.begin(), id.end(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); }));
  }
}

TEST_F(RoomsTest, JoiningMatchesOnlyPublicWaitingRoomsOfTheSameStyleAndPartners) {
  rooms.host(member(1), RoomRequest{kTavrin, 1, 0});  // private
  rooms.host(member(2), RoomRequest{kTavrin, 0, 1});  // partners
  rooms.host(member(3), RoomRequest{k500, 0, 0});     // another style
  const auto refused = rooms.join(member(9), RoomRequest{kTavrin, 0, 0});
  ASSERT_NE(sentTo<protocol::StatusRoomMessage>(refused, 9), nullptr);
  EXPECT_EQ(sentTo<protocol::StatusRoomMessage>(refused, 9)->message, kNoOpenRoom);
  EXPECT_EQ(rooms.roomOf(9), nullptr);

  const auto joined = rooms.join(member(9), RoomRequest{kTavrin, 0, 1});
  ASSERT_NE(sentTo<protocol::StatusRoomJoined>(joined, 9), nullptr);
  EXPECT_EQ(sentTo<protocol::StatusRoomJoined>(joined, 9)->roomId, "room2");
}

TEST_F(RoomsTest, JoiningTakesTheFullestRoomThenTheOldest) {
  rooms.host(member(1), RoomRequest{kTavrin, 0, 0});
  rooms.host(member(2), RoomRequest{kTavrin, 0, 0});
  rooms.join(member(3), RoomRequest{kTavrin, 0, 0});  // the oldest of two equal rooms
  EXPECT_EQ(rooms.roomOf(3)->id, "room1");
  rooms.join(member(4), RoomRequest{kTavrin, 0, 0});  // the fullest
  EXPECT_EQ(rooms.roomOf(4)->id, "room1");
  rooms.join(member(5), RoomRequest{kTavrin, 0, 0});
  rooms.join(member(6), RoomRequest{kTavrin, 0, 0});  // room1 is full
  EXPECT_EQ(rooms.roomOf(5)->id, "room1");
  EXPECT_EQ(rooms.roomOf(6)->id, "room2");
}

TEST_F(RoomsTest, AQuickGameIsNeverPlayedInPartners) {
  rooms.host(member(1), RoomRequest{kQuick, 0, 1});
  EXPECT_FALSE(rooms.roomOf(1)->partners);
  rooms.join(member(2), RoomRequest{kQuick, 0, 1});
  EXPECT_EQ(rooms.roomOf(2)->id, "room1");
}

TEST_F(RoomsTest, RequestsOutsideTheWireValuesAreRefused) {
  for (const RoomRequest request : {RoomRequest{0, 0, 0}, RoomRequest{6, 0, 0}, RoomRequest{1, 2, 0}, RoomRequest{1, 0, 7}}) {
    const auto sends = rooms.host(member(1), request);
    ASSERT_NE(sentTo<protocol::StatusRoomMessage>(sends, 1), nullptr);
    EXPECT_EQ(rooms.roomOf(1), nullptr);
  }
  EXPECT_EQ(rooms.roomCount(), 0u);
}

TEST_F(RoomsTest, ChangesArePushedOnlyToMembersThatAskedTwice) {
  rooms.host(member(1), RoomRequest{kTavrin, 0, 0});
  rooms.waitInfo(1, now);  // the host's first ask: not yet in the waiting room
  auto sends = rooms.join(member(2), RoomRequest{kTavrin, 0, 0});
  EXPECT_EQ(receivers<protocol::StatusWaitRoom>(sends), std::vector<SessionId>{});
  rooms.waitInfo(1, now);
  sends = rooms.join(member(3), RoomRequest{kTavrin, 0, 0});
  EXPECT_EQ(receivers<protocol::StatusWaitRoom>(sends), std::vector<SessionId>{1});
  EXPECT_EQ(sentTo<protocol::StatusWaitRoom>(sends, 1)->cards.size(), 3u);
  settleIn(2);
  sends = rooms.leave(3);
  EXPECT_EQ(receivers<protocol::StatusWaitRoom>(sends), (std::vector<SessionId>{1, 2}));
  EXPECT_EQ(sentTo<protocol::StatusWaitRoom>(sends, 2)->cards.size(), 2u);
}

TEST_F(RoomsTest, TheHostSetsTileSetAndLocationWithinItsUnlocks) {
  rooms.host(member(1, 6), RoomRequest{kTavrin, 0, 1});
  rooms.join(member(2, 14), RoomRequest{kTavrin, 0, 1});
  settleIn(1);
  settleIn(2);
  struct Case {
    RoomSetup setup;
    int tileSet, location;  // what the room holds after it
  };
  const Case cases[] = {
      {{kTavrin, 4, 3, 1}, 4, 3},  // set 4 opens at rank 5, location 3 at rank 6
      {{kTavrin, 5, 1, 1}, 4, 3},  // set 5 needs rank 7: nothing changes
      {{kTavrin, 2, 4, 1}, 4, 3},  // location 4 needs rank 12
      {{kTavrin, 7, 1, 1}, 4, 3},  // no such set
      {{kTavrin, 1, 5, 1}, 4, 3},  // location 5 is never offered
      {{kTavrin, 0, 1, 1}, 4, 3},
      {{k500, 2, 2, 0}, 2, 2},     // style and partners stay the room's own
  };
  for (const Case& c : cases) {
    rooms.setup(1, c.setup);
    const Room* room = rooms.roomOf(1);
    EXPECT_EQ(room->tileSet, c.tileSet) << int(c.setup.tileSet) << "/" << int(c.setup.location);
    EXPECT_EQ(room->location, c.location) << int(c.setup.tileSet) << "/" << int(c.setup.location);
    EXPECT_EQ(room->style, common::GameStyle::Tavrin);
    EXPECT_TRUE(room->partners);
  }
  const auto pushed = rooms.setup(1, RoomSetup{kTavrin, 3, 1, 1});
  EXPECT_EQ(receivers<protocol::StatusWaitRoom>(pushed), (std::vector<SessionId>{1, 2}));
  EXPECT_EQ(sentTo<protocol::StatusWaitRoom>(pushed, 2)->setup, (RoomSetup{kTavrin, 3, 1, 1}));
  // A guest's setup, the guest's higher rank notwithstanding, changes nothing.
  EXPECT_TRUE(rooms.setup(2, RoomSetup{kTavrin, 6, 4, 1}).empty());
  EXPECT_EQ(rooms.roomOf(1)->tileSet, 3);
}

TEST_F(RoomsTest, TheHostLeavingDissolvesTheRoomForEveryone) {
  rooms.host(member(1), RoomRequest{kTavrin, 0, 0});
  rooms.join(member(2), RoomRequest{kTavrin, 0, 0});
  rooms.join(member(3), RoomRequest{kTavrin, 0, 0});
  const auto sends = rooms.leave(1);
  EXPECT_EQ(receivers<protocol::StatusHostLeft>(sends), (std::vector<SessionId>{2, 3}));
  EXPECT_EQ(sends.size(), 2u);
  EXPECT_EQ(rooms.roomCount(), 0u);
  EXPECT_EQ(rooms.roomOf(2), nullptr);
  EXPECT_TRUE(rooms.leave(2).empty());
  // A guest that took the news in on its way into the waiting room asks for the room there: it is told
  // the room is gone rather than left waiting for it.
  const auto asked = rooms.waitInfo(3, now);
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(receivers<protocol::StatusHostLeft>(asked), (std::vector<SessionId>{3}));
}

TEST_F(RoomsTest, AnInvitationToARoomThatCannotTakeThePlayerLeavesItWhereItIs) {
  rooms.host(member(1), RoomRequest{kTavrin, 0, 0});  // room1, hosted by the invited player
  rooms.host(member(5), RoomRequest{kTavrin, 1, 0});  // room2, private
  for (SessionId guest : {6, 7, 8}) rooms.joinInvited(member(guest), "room2");
  for (const std::string target : {"room2", "no-such-room"}) {
    const auto refused = rooms.joinInvited(member(1), target);
    ASSERT_EQ(refused.size(), 1u) << target;
    EXPECT_NE(sentTo<protocol::StatusRoomMessage>(refused, 1), nullptr) << target;
    ASSERT_NE(rooms.roomOf(1), nullptr) << target;
    EXPECT_EQ(rooms.roomOf(1)->id, "room1") << target;
  }
  EXPECT_EQ(rooms.roomCount(), 2u);

  // One the room can take moves over, and the room it left stays for its host.
  rooms.join(member(2), RoomRequest{kTavrin, 0, 0});
  rooms.leave(8);
  const auto moved = rooms.joinInvited(member(2), "room2");
  EXPECT_NE(sentTo<protocol::StatusRoomJoined>(moved, 2), nullptr);
  EXPECT_EQ(rooms.roomOf(2)->id, "room2");
  EXPECT_EQ(rooms.roomOf(1)->seats.size(), 1u);
  // Accepting an invitation to the room it is already in changes nothing.
  EXPECT_EQ(rooms.joinInvited(member(2), "room2").size(), 1u);
  EXPECT_EQ(rooms.roomOf(2)->seats.size(), 4u);
}

TEST_F(RoomsTest, FourSettledMembersStartTheMatchWithTheirSeatRecords) {
  rooms.host(member(1), RoomRequest{k500, 0, 1});
  for (SessionId id : {2, 3, 4}) rooms.join(member(id), RoomRequest{k500, 0, 1});
  settleIn(1);
  settleIn(2);
  rooms.waitInfo(3, now);
  EXPECT_TRUE(receivers<protocol::StatusMatchStart>(settleIn(4)).empty());
  const auto sends = rooms.waitInfo(3, now);
  ASSERT_EQ(sentTo<protocol::StatusWaitRoom>(sends, 3)->cards.size(), 4u);  // the ask is answered first
  EXPECT_EQ(receivers<protocol::StatusMatchStart>(sends), (std::vector<SessionId>{1, 2, 3, 4}));
  const auto& start = *sentTo<protocol::StatusMatchStart>(sends, 1);
  ASSERT_EQ(start.seats.size(), 4u);
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ(start.seats[k].seatCode, 111 * (k + 1));
    EXPECT_EQ(start.seats[k].name, "Player" + std::to_string(k + 1));
    EXPECT_EQ(start.seats[k].tiles[0], 7 * k);
    EXPECT_EQ(start.seats[k].tiles[6], 7 * k + 6);
  }
  EXPECT_EQ(rooms.roomOf(1)->state, RoomState::Playing);
  EXPECT_TRUE(rooms.waitInfo(1, now).empty());
  // A room at play is matched no more.
  EXPECT_NE(sentTo<protocol::StatusRoomMessage>(rooms.join(member(5), RoomRequest{k500, 0, 1}), 5), nullptr);
}

TEST_F(RoomsTest, AGuestLeavingAMatchSendsTheOthersBackToWait) {
  rooms.host(member(1), RoomRequest{kTavrin, 0, 0});
  for (SessionId id : {2, 3, 4}) rooms.join(member(id), RoomRequest{kTavrin, 0, 0});
  for (SessionId id : {1, 2, 3, 4}) settleIn(id);
  ASSERT_EQ(rooms.roomOf(1)->state, RoomState::Playing);
  const auto sends = rooms.leave(3);
  EXPECT_EQ(receivers<protocol::StatusPlayerLeft>(sends), (std::vector<SessionId>{1, 2, 4}));
  EXPECT_EQ(rooms.roomOf(1)->state, RoomState::Waiting);
  // Each asks twice again from the waiting room; a fourth can join meanwhile.
  EXPECT_EQ(sentTo<protocol::StatusWaitRoom>(rooms.waitInfo(2, now), 2)->cards.size(), 3u);
  rooms.join(member(5), RoomRequest{kTavrin, 0, 0});
  EXPECT_EQ(rooms.roomOf(5)->id, "room1");
}

TEST_F(RoomsTest, SeatRecordsNeverCarryASeatCodeOutsideTheirFirstValue) {
  RoomMember odd = member(1);
  odd.look.avatarHair = 111;
  odd.look.avatarHat = 222;
  odd.look.avatarEye = 12;
  rooms.host(odd, RoomRequest{kQuick, 0, 0});
  for (SessionId id : {2, 3, 4}) rooms.join(member(id), RoomRequest{kQuick, 0, 0});
  std::vector<Outgoing> last;
  for (SessionId id : {1, 2, 3, 4}) last = settleIn(id);
  const auto& seat = sentTo<protocol::StatusMatchStart>(last, 1)->seats[0];
  EXPECT_EQ(seat.look.avatarHair, 0);
  EXPECT_EQ(seat.look.avatarHat, 0);
  EXPECT_EQ(seat.look.avatarEye, 12);
  EXPECT_TRUE(seat.furtherValue == 0 || seat.furtherValue % 111 != 0);
}

TEST(RandomDeal, DealsEveryTileOnceAndNoHandHoldsFiveDoubles) {
  for (int k = 0; k < 200; ++k) {
    const rules::Deal deal = randomDeal();
    std::set<int> seen;
    for (const auto& hand : deal) {
      EXPECT_EQ(hand.size(), 7u);
      seen.insert(hand.begin(), hand.end());
    }
    EXPECT_EQ(seen.size(), 28u);
    EXPECT_TRUE(rules::dealStands(deal));
  }
}

// Through the whole server: a room needs a chosen character, and a dropped connection is a leave.
class RoomsThroughServer : public ServerFixture {
 protected:
  void SetUp() override {
    for (SessionId id : {1, 2}) {
      const std::string email = "p" + std::to_string(id) + "@example.com";
      makeAccount(email, "secret1");
      logIn(id, email, "secret1");
      protocol::MsgCreateChar character{"slot1", "Name" + std::string(1, char('a' + id)), 3};
      ASSERT_TRUE(only<protocol::StatusCharStored>(send(id, character)));
    }
  }
};

TEST_F(RoomsThroughServer, ARoomNeedsAChosenCharacterAndADropIsALeave) {
  EXPECT_EQ(only<protocol::StatusRoomMessage>(send(1, protocol::MsgHostRoom{{kTavrin, 0, 0}}))->message,
            kNoCharacterChosen);
  send(1, protocol::MsgSelectChar{"slot1"});
  send(2, protocol::MsgSelectChar{"slot1"});
  const auto created = only<protocol::StatusRoomCreated>(send(1, protocol::MsgHostRoom{{kTavrin, 0, 0}}));
  ASSERT_TRUE(created);
  ASSERT_TRUE(only<protocol::StatusRoomJoined>(send(2, protocol::MsgJoinRoom{{kTavrin, 0, 0}})));
  const auto wait = only<protocol::StatusWaitRoom>(send(2, protocol::MsgWaitInfoRequest{}));
  ASSERT_TRUE(wait);
  ASSERT_EQ(wait->cards.size(), 2u);
  EXPECT_EQ(wait->cards[1].characterName, "Namec");
  EXPECT_EQ(wait->cards[1].rank, 1);
  EXPECT_EQ(wait->cards[1].nationality, 3);
  // The match's own messages wait for the match; nothing answers them meanwhile.
  EXPECT_TRUE(send(2, protocol::MsgMoveShown{}).sends.empty());
  const Outcome dropped = server.disconnect(1);
  ASSERT_EQ(dropped.sends.size(), 1u);
  EXPECT_EQ(dropped.sends[0].to, 2u);
  EXPECT_TRUE(std::holds_alternative<protocol::StatusHostLeft>(dropped.sends[0].message));
  EXPECT_EQ(server.rooms().roomCount(), 0u);
  // The log names the room by the start of its id only, never the whole id that lets one join it.
  const auto logged = [&](const std::string& text) {
    return std::any_of(logLines.begin(), logLines.end(), [&](const std::string& l) { return l.find(text) != l.npos; });
  };
  EXPECT_TRUE(logged("hosted "));
  EXPECT_TRUE(logged("joined "));
  EXPECT_TRUE(logged("host left, dissolved "));
  EXPECT_FALSE(logged(created->roomId));
}

}  // namespace
}  // namespace server_test
