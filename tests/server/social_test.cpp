// Friends, blocks, partners and game invitations in the server's logic, over an in-memory database.

#include <gtest/gtest.h>

#include "server/core/partner_seating.h"
#include "server_fixture.h"

namespace server_test {
namespace {

// The position ties a name to its session: session k + 1 plays kNames[k], so Bob is session 2 and
// Dee session 4. Tests go the other way with kNames[id - 1], so reordering the names changes who
// acts in each test.
const char* const kNames[] = {"Ana", "Bob", "Cid", "Dee"};

// Tests act as sessions 1 to 4 and read the answers out of the returned messages. The helpers call
// value() on what they find, so a missing answer throws and fails the test at that call instead of
// returning an empty text.
class Social : public ServerFixture {
 protected:
  // Four players, each with one character chosen: session k + 1 plays kNames[k].
  void SetUp() override {
    // Each session needs an account, a login, a stored character and a choice, in that order,
    // because the social messages act between chosen characters and not between accounts.
    for (int k = 0; k < 4; ++k) {
      const std::string email = std::string(kNames[k]) + "@example.com";
      makeAccount(email, "secret12");
      logIn(k + 1, email, "secret12");
      // Every account uses its own "slot1", so the same slot name does not clash. A fatal failure
      // here ends SetUp, and the test body is then not run.
      ASSERT_TRUE(only<protocol::StatusCharStored>(send(k + 1, protocol::MsgCreateChar{"slot1", kNames[k], 7})));
      choose(k + 1);
    }
  }
  void choose(SessionId id) { send(id, protocol::MsgSelectChar{"slot1"}); }

  // Takes any client message, so adding and removing share one path and a test compares just the
  // text of the reply.
  std::string friendChange(SessionId id, const protocol::ClientMessage& m) {
    return only<protocol::StatusFriendChange>(send(id, m)).value().message;
  }
  std::string blockChange(SessionId id, const protocol::ClientMessage& m) {
    return only<protocol::StatusBlockChange>(send(id, m)).value().message;
  }
  std::vector<std::string> friendsOf(SessionId id) {
    return only<protocol::StatusFriendList>(send(id, protocol::MsgFriendListRequest{})).value().names;
  }
  // What reached `to` of the outcome.
  template <class Status>
  static std::optional<Status> to(const Outcome& outcome, SessionId to) {
    // Takes the first message that matches both the receiver and the type. Other messages to the
    // same session are passed over, so a test can look for one status in an outcome that carries
    // several.
    for (const Outgoing& out : outcome.sends)
      if (out.to == to)
        if (const auto* s = std::get_if<Status>(&out.message)) return *s;
    return std::nullopt;
  }
  // The last settings field carries the partners choice as 1 or 0. The id returned is the one the
  // host is told, and guests need it to accept an invitation.
  std::string hostRoom(SessionId id, bool partners = true) {
    const Outcome hosted = send(id, protocol::MsgHostRoom{{1, 1, static_cast<std::uint8_t>(partners ? 1 : 0)}});
    return to<protocol::StatusRoomCreated>(hosted, id).value().roomId;
  }
};

TEST_F(Social, AddingAFriendChecksTheNameAndTheListCarriesFriendsOnline) {
  // The cases build on each other: "BOB" counts as a duplicate because "bob" was added just before
  // it, which also shows that case is ignored.
  const std::pair<std::string, std::string> cases[] = {
      {"bob", std::string(kFriendAdded)},        {"BOB", std::string(kAlreadyFriend)},
      {"Ana", std::string(kCannotAddOwn)},       {"Nobody", std::string(kNoSuchCharacter)},
      {"Cid", std::string(kFriendAdded)},
  };
  for (const auto& [name, text] : cases) EXPECT_EQ(friendChange(1, protocol::MsgAddFriend{name}), text) << name;
  // The list gives the character's own spelling, "Bob", although the request said "bob".
  EXPECT_EQ(friendsOf(1), (std::vector<std::string>{"Bob", "Cid"}));

  // Going offline hides Cid from the list but keeps the friendship, which is why the removal below
  // still succeeds once and fails the second time.
  server.disconnect(3);
  EXPECT_EQ(friendsOf(1), (std::vector<std::string>{"Bob"})) << "a friend away is not online";
  EXPECT_EQ(friendChange(1, protocol::MsgRemoveFriend{"cid"}), kFriendRemoved);
  EXPECT_EQ(friendChange(1, protocol::MsgRemoveFriend{"cid"}), kNotAFriend);
  EXPECT_TRUE(friendsOf(2).empty()) << "a friendship goes one way";
}

// Bob blocks Ana, then Ana tries each way of reaching him. The friend add repeated after the
// unblock shows that the block caused the earlier refusal.
TEST_F(Social, BlocksAreListedAndStopFriendAddsPartnerRequestsAndInvitations) {
  EXPECT_TRUE(only<protocol::StatusBlockListEmpty>(send(2, protocol::MsgBlockListRequest{})));
  EXPECT_EQ(blockChange(2, protocol::MsgBlockChar{"ana"}), kBlocked);
  EXPECT_EQ(blockChange(2, protocol::MsgBlockChar{"Ana"}), kAlreadyBlocked);
  EXPECT_EQ(blockChange(2, protocol::MsgBlockChar{"Bob"}), kCannotBlockOwn);
  EXPECT_EQ(blockChange(2, protocol::MsgBlockChar{"Zed"}), kNoSuchCharacter);
  EXPECT_EQ(only<protocol::StatusBlockList>(send(2, protocol::MsgBlockListRequest{})).value().names,
            std::vector<std::string>{"Ana"});

  EXPECT_EQ(friendChange(1, protocol::MsgAddFriend{"Bob"}), kCannotAdd);
  const Outcome asked = send(1, protocol::MsgPartnerRequest{"Bob"});
  EXPECT_FALSE(to<protocol::StatusPartnerInvite>(asked, 2));
  EXPECT_EQ(to<protocol::StatusReply>(asked, 1).value().message, kPlayerNotAvailable) << "the asker still hears back";
  // Ana must be in a room first. An invitation from a player without one also sends nothing, so
  // without this step the next check would pass even if the block were ignored.
  hostRoom(1);
  EXPECT_TRUE(send(1, protocol::MsgGameInvite{"Bob"}).sends.empty());

  EXPECT_EQ(blockChange(2, protocol::MsgUnblockChar{"Ana"}), kUnblocked);
  EXPECT_EQ(blockChange(2, protocol::MsgUnblockChar{"Ana"}), kNotBlocked);
  EXPECT_EQ(friendChange(1, protocol::MsgAddFriend{"Bob"}), kFriendAdded);
}

// Session 1 hosts, and the others try to enter without an invitation, with one, with one already
// used and with one that has run out.
TEST_F(Social, OnlyAPendingInvitationLetsAPlayerIntoAPrivateRoom) {
  const Outcome hosted = send(1, protocol::MsgHostRoom{{1, 1, 0}});
  const std::string room = to<protocol::StatusRoomCreated>(hosted, 1).value().roomId;
  EXPECT_EQ(only<protocol::StatusRoomMessage>(send(3, protocol::MsgAcceptGameInvite{room})).value().message,
            kInvitationExpired)
      << "knowing the id is not enough";
  // Bob is in no room here, so his invitation reaches nobody, and Cid is still without one when
  // Ana invites him.
  EXPECT_TRUE(send(2, protocol::MsgGameInvite{"Cid"}).sends.empty()) << "only a room's member invites";

  const Outcome invited = send(1, protocol::MsgGameInvite{"cid"});
  EXPECT_EQ(to<protocol::StatusGameInvite>(invited, 3), (protocol::StatusGameInvite{"Ana", room}));
  EXPECT_FALSE(to<protocol::StatusReply>(invited, 1)) << "an invitation expects no answer";
  EXPECT_TRUE(to<protocol::StatusRoomJoined>(send(3, protocol::MsgAcceptGameInvite{room}), 3));
  EXPECT_TRUE(server.rooms().roomOf(3) && server.rooms().roomOf(3)->id == room);

  // Cid leaves before trying again, so the refusal concerns the used invitation and not a place he
  // still holds.
  send(3, protocol::MsgLeaveRoom{});
  EXPECT_TRUE(only<protocol::StatusRoomMessage>(send(3, protocol::MsgAcceptGameInvite{room})))
      << "an invitation is taken once";
  send(1, protocol::MsgGameInvite{"Dee"});
  // The clock moves by exactly the lifetime, so an invitation whose age equals kInvitationLife
  // already counts as expired.
  now += kInvitationLife;
  server.expire(now);
  EXPECT_EQ(only<protocol::StatusRoomMessage>(send(4, protocol::MsgAcceptGameInvite{room})).value().message,
            kInvitationExpired);
}

// The request, the acceptance and the notices go between sessions 1 and 2. Both sides hear of the
// new partnership, each with the other's name.
TEST_F(Social, PartnersAreAskedAcceptedAndToldWhenThePartnershipEnds) {
  EXPECT_EQ(only<protocol::StatusReply>(send(1, protocol::MsgPartnerRequest{"Ana"})).value().message, kCannotChooseOwn);
  EXPECT_EQ(only<protocol::StatusReply>(send(2, protocol::MsgAcceptPartner{"Ana"})).value().message, kNoPartnerRequest);

  const Outcome asked = send(1, protocol::MsgPartnerRequest{"bob"});
  EXPECT_EQ(to<protocol::StatusPartnerInvite>(asked, 2), protocol::StatusPartnerInvite{"Ana"});
  EXPECT_EQ(to<protocol::StatusReply>(asked, 1).value().message, kPartnerRequestSent);
  const Outcome accepted = send(2, protocol::MsgAcceptPartner{"Ana"});
  EXPECT_EQ(to<protocol::StatusPartnered>(accepted, 1).value().partnerName, "Bob");
  EXPECT_EQ(to<protocol::StatusPartnered>(accepted, 2).value().partnerName, "Ana");

  // Each way a partnership ends tells the other, once.
  EXPECT_TRUE(to<protocol::StatusPartnerLeft>(send(1, protocol::MsgLeavePartner{}), 2));
  // The first leave already dissolved the pair, so a second one has nobody to tell and sends
  // nothing, not even to the sender.
  EXPECT_TRUE(send(1, protocol::MsgLeavePartner{}).sends.empty());
  // Each ending uses up the partnership, so the pair is formed again before the next way of ending
  // it. The replies are ignored because the same exchange was checked above.
  auto partner = [&] {
    send(1, protocol::MsgPartnerRequest{"Bob"});
    send(2, protocol::MsgAcceptPartner{"Ana"});
  };
  partner();
  // Bob picks the slot he already plays. Even the same character counts as a new choice, and Ana
  // is told.
  EXPECT_TRUE(to<protocol::StatusPartnerLeft>(send(2, protocol::MsgSelectChar{"slot1"}), 1)) << "a new choice";
  partner();
  EXPECT_TRUE(to<protocol::StatusPartnerLeft>(server.disconnect(1), 2)) << "a drop";
  EXPECT_EQ(only<protocol::StatusReply>(send(3, protocol::MsgPartnerRequest{"Ana"})).value().message,
            kPlayerNotAvailable);
}

// Bob hosts and the others join as Ana, Cid, Dee, so partners Bob and Dee hold join positions 0
// and 3. Seating them across gives Bob, Ana, Dee, Cid: Dee moves up to seat 2 and Cid goes to seat
// 3.
TEST_F(Social, PartnersInAPartnersRoomSitAcrossTheTable) {
  send(2, protocol::MsgPartnerRequest{"Dee"});
  send(4, protocol::MsgAcceptPartner{"Bob"});
  const std::string room = hostRoom(2);
  // Each guest accepts before the next is invited, which fixes the join order that the expected
  // seats depend on.
  for (SessionId id : {1, 3, 4}) {
    send(2, protocol::MsgGameInvite{kNames[id - 1]});
    send(id, protocol::MsgAcceptGameInvite{room});
  }
  // All replies are gathered into one outcome, so the test need not know which player's request
  // starts the match.
  Outcome started;
  for (SessionId id : {2, 1, 3, 4})
    for (int ask = 0; ask < 2; ++ask) started.append(send(id, protocol::MsgWaitInfoRequest{}));
  const auto start = to<protocol::StatusMatchStart>(started, 1).value();
  // A fatal check, because the lines below index seats up to 3.
  ASSERT_EQ(start.seats.size(), 4u);
  EXPECT_EQ(start.seats[0].name, "Bob");
  EXPECT_EQ(start.seats[2].name, "Dee") << "the partner across, seat 333";
  EXPECT_EQ(start.seats[1].name, "Ana");
  EXPECT_EQ(start.seats[3].name, "Cid");
}

TEST(PartnerSeating, PairsGoAcrossAndTheRestKeepTheirJoinOrder) {
  // Pairs hold session ids, while order holds positions in the join list, one per seat. With
  // sessions 1 to 4 joining in turn, session s has position s - 1.
  struct Case {
    std::vector<std::pair<SessionId, SessionId>> pairs;
    std::vector<std::size_t> order;
  };
  // For the pair 3 and 4, {2, 0, 3, 1} puts session 3 in seat 0 and session 4 in seat 2, and
  // sessions 1 and 2 fill seats 1 and 3. The pair 1 and 3 already sits across, so its order is
  // unchanged.
  const Case cases[] = {
      {{}, {0, 1, 2, 3}},
      {{{1, 2}}, {0, 2, 1, 3}},
      {{{2, 3}}, {0, 1, 3, 2}},
      {{{1, 4}}, {0, 1, 3, 2}},
      {{{3, 4}}, {2, 0, 3, 1}},
      {{{1, 3}}, {0, 1, 2, 3}},
      {{{1, 2}, {3, 4}}, {0, 2, 1, 3}},
      {{{1, 4}, {2, 3}}, {0, 1, 3, 2}},
  };
  for (const Case& c : cases) {
    // Looks a pair up from either side, so partnership is mutual, and gives nothing for a session
    // without a partner.
    const PartnerOf partnerOf = [&](SessionId s) -> std::optional<SessionId> {
      for (const auto& [a, b] : c.pairs) {
        if (a == s) return b;
        if (b == s) return a;
      }
      return std::nullopt;
    };
    const auto order = seatingOrder({1, 2, 3, 4}, partnerOf);
    EXPECT_EQ(order, c.order);
    for (const auto& [a, b] : c.pairs) {
      // Turns a session into its position, s - 1, and finds the seat holding it. For the pair 2
      // and 3 the order {0, 1, 3, 2} gives seats 1 and 3, and 1 + 2 is 3.
      const auto seatOf = [&](SessionId s) { return std::find(order.begin(), order.end(), s - 1) - order.begin(); };
      EXPECT_EQ((seatOf(a) + 2) % 4, seatOf(b));
    }
  }
}

// Bob stands in Ana's friend list and in Cid's block list, and deleting him must clear both.
// Friends are read from storage because the reply to a player leaves out friends who are offline,
// so an empty reply would not prove the entry gone.
TEST_F(Social, ADeletedCharacterLeavesEveryonesLists) {
  EXPECT_EQ(friendChange(1, protocol::MsgAddFriend{"Bob"}), kFriendAdded);
  EXPECT_EQ(blockChange(3, protocol::MsgBlockChar{"Bob"}), kBlocked);
  EXPECT_TRUE(only<protocol::StatusCharStored>(send(2, protocol::MsgDeleteChar{"Bob"})));
  EXPECT_TRUE(storage.characterList(Storage::CharacterList::Friends, "Ana").empty());
  EXPECT_TRUE(only<protocol::StatusBlockListEmpty>(send(3, protocol::MsgBlockListRequest{})));
}

}  // namespace
}  // namespace server_test
