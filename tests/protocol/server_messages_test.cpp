/*
 * Checks the server message codec in both directions: encode turns a message into bytes, and
 * decodeServerMessage turns bytes and a game style back into a message, a length and possibly an
 * error. Round trips cover the whole message variant, while the layout cases pin exact bytes,
 * which a round trip alone would miss if both sides changed together. The remaining tests cover
 * refused input, limits on what is sent, and input that stops too early. The style is passed in by
 * the caller because the bytes of a game end do not say which style they belong to.
 */
#include <gtest/gtest.h>

#include <set>

#include "protocol/server_messages.h"
#include "sample_messages.h"
#include "wire_bytes.h"

namespace {

using namespace protocol;
using common::GameStyle;
using protocol_samples::wire;

// This list is kept by hand, so a new game style is tested only once it is added here.
constexpr GameStyle kEveryStyle[] = {GameStyle::None,        GameStyle::Tavrin,   GameStyle::StraightSix,
                                     GameStyle::QuickGame,   GameStyle::FiveHundred, GameStyle::TwoFifty};

TEST(ServerMessageTest, EveryMessageRoundTripsInEveryGameStyle) {
  for (const GameStyle style : kEveryStyle) {
    const std::vector<ServerMessage> messages = protocol_samples::everyServerMessage(style);
    // Collects the variant index of each sample. Duplicates collapse in the set, so its size
    // equals the number of alternatives only if no kind is missing, and a new message kind without
    // a sample fails the check after the loop.
    std::set<std::size_t> kinds;
    for (const ServerMessage& message : messages) {
      kinds.insert(message.index());
      const Bytes bytes = encode(message);
      // Byte 0 is the count and byte 1 the status. The casts to int make them print as numbers
      // rather than characters.
      SCOPED_TRACE(testing::Message() << "style " << int(style) << " status " << int(bytes[1]));
      const Decoded<ServerMessage> decoded = decodeServerMessage(bytes, style);
      ASSERT_TRUE(decoded.message);
      EXPECT_EQ(*decoded.message, message);
      EXPECT_EQ(decoded.length, bytes.size());
    }
    EXPECT_EQ(kinds.size(), std::variant_size_v<ServerMessage>);
  }
}

// One message beside its exact bytes. The style matters only for decoding, since encode takes the
// message alone.
struct LayoutCase {
  ServerMessage message;
  GameStyle style;
  Bytes bytes;
};

// GoogleTest finds this by argument-dependent lookup and prints the status instead of dumping the
// whole case. It reads the second byte, so a case needs at least two.
void PrintTo(const LayoutCase& c, std::ostream* os) { *os << "status " << int(c.bytes[1]); }

class ServerLayoutTest : public testing::TestWithParam<LayoutCase> {};

TEST_P(ServerLayoutTest, HasTheseBytesBothWays) {
  EXPECT_EQ(encode(GetParam().message), GetParam().bytes);
  const Decoded<ServerMessage> decoded = decodeServerMessage(GetParam().bytes, GetParam().style);
  ASSERT_TRUE(decoded.message);
  EXPECT_EQ(*decoded.message, GetParam().message);
}

// Numbers such as 222 travel as zero-terminated digits, while small fields are single bytes:
// StatusTurn{222} becomes 0, 3, '2', '2', '2', 0. In the waiting room case the leading 2 counts
// the two seats, which follow the status and four setup bytes.
INSTANTIATE_TEST_SUITE_P(
    Cases, ServerLayoutTest,
    testing::Values(
        // The count byte leads, then the status; statuses without a list send a count of 0.
        LayoutCase{StatusTurn{222}, GameStyle::Tavrin, wire({0, 3, "222"})},
        LayoutCase{StatusLoginOk{4}, GameStyle::None, wire({0, 25, 4})},
        LayoutCase{StatusServerNotice{"Bye", 2}, GameStyle::None, wire({0, 49, "Bye", 2})},
        LayoutCase{StatusWaitRoom{{1, 2, 3, 0}, {{5, 7, "Ana"}, {0, 0, ""}}}, GameStyle::None,
                   wire({2, 1, 1, 2, 3, 0, 5, 7, "Ana", 0, 0, ""})},
        LayoutCase{StatusFriendList{{"Bo", "Chi"}}, GameStyle::None, wire({2, 32, "Bo", "Chi"})},
        LayoutCase{StatusCharSlots{}, GameStyle::None, wire({0, 27})},
        LayoutCase{StatusNextDeal{667, {{444, "Dee", {0, 1, 2, 3, 4, 5, 6}}}}, GameStyle::StraightSix,
                   wire({1, 8, "667", "444", "Dee", 0, 1, 2, 3, 4, 5, 6})},
        LayoutCase{StatusMatchStart{{{111, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 11, "Ana", {21, 22, 23, 24, 25, 26, 27}}}},
                   GameStyle::Tavrin,
                   wire({1, 2, "111", 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, "Ana", 21, 22, 23, 24, 25, 26, 27})},
        // The game ends carry their points, and the blocked game's key, only in 500 and 250.
        LayoutCase{StatusGameWon{111, 1, std::nullopt}, GameStyle::Tavrin, wire({0, 6, "111", 1})},
        LayoutCase{StatusGameWon{111, 0, 85}, GameStyle::FiveHundred, wire({0, 6, "111", 0, "85"})},
        LayoutCase{StatusGameBlocked{667, std::nullopt, std::nullopt}, GameStyle::QuickGame, wire({0, 7, "667"})},
        LayoutCase{StatusGameBlocked{444, 12, 0}, GameStyle::TwoFifty, wire({0, 7, "444", "12", 0})}));

TEST(ServerMessageTest, TheCountByteOfAStatusWithoutAListIsIgnored) {
  const Decoded<ServerMessage> decoded = decodeServerMessage(wire({9, 3, "111"}), GameStyle::Tavrin);
  ASSERT_TRUE(decoded.message);
  EXPECT_EQ(*decoded.message, ServerMessage{StatusTurn{111}});
}

TEST(ServerMessageTest, TheGameStyleDecidesWhereAGameEndStops) {
  // In 500 the points and the key belong to the blocked game; in Tavrin the game end is one string and
  // the same bytes go on with another message.
  const Bytes bytes = wire({0, 7, "222", "40", 1});
  const Decoded<ServerMessage> in500 = decodeServerMessage(bytes, GameStyle::FiveHundred);
  ASSERT_TRUE(in500.message);
  // The inner parentheses keep the commas between the braces from splitting the macro's arguments.
  EXPECT_EQ(*in500.message, ServerMessage{(StatusGameBlocked{222, 40, 1})});
  EXPECT_EQ(in500.length, bytes.size());

  const Decoded<ServerMessage> inTavrin = decodeServerMessage(bytes, GameStyle::Tavrin);
  ASSERT_TRUE(inTavrin.message);
  EXPECT_EQ(*inTavrin.message, ServerMessage{(StatusGameBlocked{222, std::nullopt, std::nullopt})});
  // Count, status, three digits and the zero make 6 of the 10 bytes. The other 4 are left for the
  // next message.
  EXPECT_EQ(inTavrin.length, 6u);
}

TEST(ServerMessageTest, StatusesWithoutALayoutAreRefused) {
  for (const int status : {0, 12, 13, 14, 15, 16, 17, 18, 20, 34, 43, 45, 46, 50, 255}) {
    const Decoded<ServerMessage> decoded = decodeServerMessage(wire({0, status}), GameStyle::None);
    EXPECT_EQ(decoded.error, ParseError::UnknownStatus) << status;
  }
}

TEST(ServerMessageTest, ACharacterSlotOutsideOneToThreeIsRefused) {
  for (const int slot : {0, 4, 255}) {
    // Only a name follows the slot, not a full record. Getting SlotOutOfRange rather than an
    // incomplete result shows that the slot is checked before the rest of the record is needed.
    const Decoded<ServerMessage> decoded = decodeServerMessage(wire({1, 27, slot, "Ana"}), GameStyle::None);
    EXPECT_EQ(decoded.error, ParseError::SlotOutOfRange) << slot;
    EXPECT_THROW(encode(StatusCharSlots{{{static_cast<std::uint8_t>(slot), {}}}}), EncodeError);
  }
}

TEST(ServerMessageTest, ANumberFieldThatIsNotANumberIsRefused) {
  const Decoded<ServerMessage> turn = decodeServerMessage(wire({0, 3, "x1"}), GameStyle::Tavrin);
  EXPECT_EQ(turn.error, ParseError::NotANumber);
  // In a style that scores points, an empty points string does not mean "no points"; it is refused
  // like other text that is not a number.
  const Decoded<ServerMessage> points = decodeServerMessage(wire({0, 6, "111", 0, ""}), GameStyle::TwoFifty);
  EXPECT_EQ(points.error, ParseError::NotANumber);
}

TEST(ServerMessageTest, AListOfMoreThan255IsNotSent) {
  // The count is a single byte, so 256 entries cannot be expressed in it and 255 is the longest
  // list.
  EXPECT_THROW(encode(StatusFriendList{std::vector<std::string>(256, "Bo")}), EncodeError);
  EXPECT_NO_THROW(encode(StatusFriendList{std::vector<std::string>(255, "Bo")}));
}

TEST(ServerMessageTest, EveryProperPrefixIsIncomplete) {
  // One style without points and one with them. The sample StatusGameWon without points is 7 bytes
  // long and complete in Tavrin, but in 500 the same 7 bytes are a prefix that still waits for the
  // points string.
  for (const GameStyle style : {GameStyle::Tavrin, GameStyle::FiveHundred}) {
    for (const ServerMessage& message : protocol_samples::everyServerMessage(style)) {
      const Bytes bytes = encode(message);
      for (std::size_t cut = 0; cut < bytes.size(); ++cut) {
        EXPECT_TRUE(decodeServerMessage(std::span(bytes).first(cut), style).incomplete())
            << "status " << int(bytes[1]) << " cut at " << cut;
      }
    }
  }
}

}  // namespace
