/*
 * Checks the byte form of the messages a client sends, in both directions. One table pairs
 * messages with bytes written out by hand, and encode and decodeClientMessage are each held
 * against it. A second check ties that table and the shared samples to the ClientMessage variant,
 * so a new message type without a row fails. The remaining tests give the decoder input that is
 * padded, unknown, cut short or as long as allowed.
 */
#include <gtest/gtest.h>

#include <set>

#include "protocol/client_messages.h"
#include "sample_messages.h"
#include "wire_bytes.h"

namespace {

using namespace protocol;
using protocol_samples::wire;

// The bytes are spelled out rather than taken from encode, so a mistake shared by encoder and
// decoder still shows.
struct LayoutCase {
  ClientMessage message;
  Bytes bytes;
};

std::vector<LayoutCase> layouts() {
  // Some messages carry filler bytes: a pass is 19 and three zeros, and a double six has a zero
  // between its two values, as in 16, 27, 0, 1. Double six and play tile have two rows each, to
  // show where their last values go.
  return {
      {MsgKeepAlive{}, wire({0})},
      {MsgLogin{"bmFtZQ==", "d41d8cd98f00b204e9800998ecf8427e", "1.0.1"},
       wire({1, "bmFtZQ==", "d41d8cd98f00b204e9800998ecf8427e", "1.0.1"})},
      {MsgCharsRequest{}, wire({2})},
      {MsgSelectChar{"slot1"}, wire({3, "slot1"})},
      {MsgCreateChar{"slot2", "Ana", 55, 3, 1, 12, 2, 8, 0, 25, 3},
       wire({4, "slot2", "Ana", 55, 3, 1, 12, 2, 8, 0, 25, 3})},
      {MsgDeleteChar{"Ana"}, wire({5, "Ana"})},
      {MsgHostRoom{{4, 1, 0}}, wire({6, 4, 1, 0})},
      {MsgJoinRoom{{1, 0, 1}}, wire({7, 1, 0, 1})},
      {MsgWaitInfoRequest{}, wire({8})},
      {MsgLeaveRoom{}, wire({9, 0})},
      {MsgGameSetup{{2, 6, 5, 1}}, wire({10, 2, 6, 5, 1})},
      {MsgFriendListRequest{}, wire({11})},
      {MsgAddFriend{"Bo"}, wire({12, "Bo"})},
      {MsgRemoveFriend{"Bo"}, wire({13, "Bo"})},
      {MsgGameInvite{"Bo"}, wire({14, "Bo"})},
      {MsgAcceptGameInvite{"r1"}, wire({15, "r1"})},
      {MsgDoubleSix{27, 1}, wire({16, 27, 0, 1})},
      {MsgDoubleSix{27, 0}, wire({16, 27, 0, 0})},
      {MsgMoveShown{}, wire({17, 0, 0, 0})},
      {MsgPlayTile{26, 0, 0}, wire({18, 26, 0, 0})},
      {MsgPlayTile{3, 1, 0}, wire({18, 3, 1, 0})},
      {MsgPass{}, wire({19, 0, 0, 0})},
      {MsgPlayerStatsRequest{"Bo"}, wire({20, "Bo"})},
      {MsgUpdateExtras{2, 4, "slot3"}, wire({22, 2, 4, "slot3"})},
      {MsgPartnerRequest{"Bo"}, wire({25, "Bo"})},
      {MsgAcceptPartner{"Bo"}, wire({26, "Bo"})},
      {MsgLeavePartner{}, wire({27})},
      {MsgBlockListRequest{}, wire({28})},
      {MsgBlockChar{"Bo"}, wire({29, "Bo"})},
      {MsgUnblockChar{"Bo"}, wire({30, "Bo"})},
      {MsgChangePassword{"new", "old"}, wire({31, "new", "old"})},
  };
}

TEST(ClientMessageTest, EachMessageHasItsBytesBothWays) {
  for (const LayoutCase& c : layouts()) {
    SCOPED_TRACE(testing::Message() << "message id " << int(c.bytes[0]));
    EXPECT_EQ(encode(c.message), c.bytes);
    const Decoded<ClientMessage> decoded = decodeClientMessage(c.bytes);
    ASSERT_TRUE(decoded.message);
    EXPECT_EQ(*decoded.message, c.message);
    // The length tells a stream how far to move on, so it has to cover the whole message, filler
    // included.
    EXPECT_EQ(decoded.length, c.bytes.size());
  }
}

TEST(ClientMessageTest, TheTablesCoverEveryMessage) {
  // Sets of variant indexes, because a type may have several rows. Equal sizes then mean that no
  // alternative is left out.
  std::set<std::size_t> inLayouts, inSamples;
  for (const LayoutCase& c : layouts()) inLayouts.insert(c.message.index());
  for (const ClientMessage& m : protocol_samples::everyClientMessage()) inSamples.insert(m.index());
  EXPECT_EQ(inLayouts.size(), std::variant_size_v<ClientMessage>);
  EXPECT_EQ(inSamples.size(), std::variant_size_v<ClientMessage>);
}

TEST(ClientMessageTest, PaddingBytesAreIgnoredWhenRead) {
  // Filler of 7, 8, 9 still reads as a plain pass, and all four bytes count as used.
  const Decoded<ClientMessage> pass = decodeClientMessage(wire({19, 7, 8, 9}));
  ASSERT_TRUE(pass.message);
  EXPECT_EQ(*pass.message, ClientMessage{MsgPass{}});
  EXPECT_EQ(pass.length, 4u);
}

TEST(ClientMessageTest, IdsWithoutAMessageAreRefused) {
  // These are the gaps in the table, the first id past its end, and two far above it. The zeros
  // behind the id give it a body, so the refusal is not a matter of missing bytes.
  for (const int id : {21, 23, 24, 32, 200, 255}) {
    const Decoded<ClientMessage> decoded = decodeClientMessage(wire({id, 0, 0, 0}));
    EXPECT_EQ(decoded.error, ParseError::UnknownMessageId) << id;
  }
}

TEST(ClientMessageTest, EveryProperPrefixIsIncomplete) {
  for (const ClientMessage& message : protocol_samples::everyClientMessage()) {
    const Bytes bytes = encode(message);
    // Starts at no bytes at all and stops one short of the full message; a one-byte message is
    // tried only as empty input.
    for (std::size_t cut = 0; cut < bytes.size(); ++cut) {
      const Decoded<ClientMessage> decoded = decodeClientMessage(std::span(bytes).first(cut));
      EXPECT_TRUE(decoded.incomplete()) << "id " << int(bytes[0]) << " cut at " << cut;
    }
  }
}

TEST(ClientMessageTest, TheLongestLoginFitsTheMessageCap) {
  // All three login strings are at their limit together. Raising kMaxStringBytes far enough
  // without raising the message cap makes this fail.
  const std::string longest(kMaxStringBytes, 'x');
  const Bytes bytes = encode(MsgLogin{longest, longest, longest});
  const Decoded<ClientMessage> decoded = decodeClientMessage(bytes);
  ASSERT_TRUE(decoded.message);
  EXPECT_LE(bytes.size(), kClientMessageLimits.maxMessageBytes);
}

}  // namespace
