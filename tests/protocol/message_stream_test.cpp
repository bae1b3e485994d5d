/*
 * Tests the streams that turn bytes arriving in pieces of any size into whole messages. The main
 * tool is feedInPieces, which runs a stream to its end and returns the messages with the final
 * error, so two ways of cutting the same bytes can be compared directly. The rest step a stream by
 * hand with feed, next and endOfStream to pin down waiting, errors that stick, and the size cap.
 * Server streams also hold a game style, which decides whether a game end carries points.
 */
#include <gtest/gtest.h>

#include <functional>
#include <random>

#include "protocol/message_stream.h"
#include "sample_messages.h"
#include "wire_bytes.h"

namespace {

using namespace protocol;
using common::GameStyle;
using protocol_samples::concatenated;
using protocol_samples::everyClientMessage;
using protocol_samples::everyServerMessage;
using protocol_samples::wire;

// Everything a stream gave, in order, and how it ended. No error means that the bytes ended
// exactly between two messages.
template <class Message>
struct Outcome {
  std::vector<Message> messages;
  std::optional<ParseError> error;
  bool operator==(const Outcome&) const = default;
};

// Feeds the bytes cut at the given points, taking every message as soon as it is complete, then ends
// the stream.
template <class Stream>
auto feedInPieces(Stream stream, std::span<const std::uint8_t> bytes, std::vector<std::size_t> cuts) {
  // The message type is taken from what next() returns; inside decltype nothing is called, so the
  // stream is untouched.
  Outcome<std::decay_t<decltype(*stream.next())>> outcome;
  // The end is added as the last cut, so an empty list means feeding everything at once. Cuts must
  // be in rising order and within the bytes, since each piece is to - from long. Equal neighbours
  // give an empty piece, which is allowed.
  cuts.push_back(bytes.size());
  std::size_t from = 0;
  for (const std::size_t to : cuts) {
    stream.feed(bytes.subspan(from, to - from));
    from = to;
    while (auto message = stream.next()) outcome.messages.push_back(std::move(*message));
  }
  // Only now can leftover bytes become an error; until then they may just be waiting for more.
  stream.endOfStream();
  outcome.error = stream.error();
  return outcome;
}

// The style is set before any bytes go in, for game ends that come with no room description ahead
// of them.
ServerMessageStream serverStream(GameStyle style) {
  ServerMessageStream stream;
  stream.setGameStyle(style);
  return stream;
}

TEST(ClientMessageStreamTest, EverySplitOfAStreamGivesTheSameMessages) {
  const std::vector<ClientMessage> messages = everyClientMessage();
  const Bytes stream = concatenated(messages);
  const Outcome<ClientMessage> expected{messages, std::nullopt};
  // Both ends are included: a cut at 0 or at the full size feeds an empty piece beside the whole
  // stream.
  for (std::size_t cut = 0; cut <= stream.size(); ++cut) {
    ASSERT_EQ(feedInPieces(ClientMessageStream{}, stream, {cut}), expected) << "cut at " << cut;
  }
  std::vector<std::size_t> everyByte(stream.size());
  // Cuts at 0, 1, 2 and so on give one empty piece and then single bytes; feedInPieces adds the
  // last cut.
  for (std::size_t i = 0; i < everyByte.size(); ++i) everyByte[i] = i;
  EXPECT_EQ(feedInPieces(ClientMessageStream{}, stream, everyByte), expected);
}

TEST(ServerMessageStreamTest, EverySplitOfAStreamGivesTheSameMessages) {
  // One style whose game ends have no points and one whose game ends do, so both layouts are split
  // at every place.
  for (const GameStyle style : {GameStyle::Tavrin, GameStyle::FiveHundred}) {
    const std::vector<ServerMessage> messages = everyServerMessage(style);
    const Bytes stream = concatenated(messages);
    const Outcome<ServerMessage> expected{messages, std::nullopt};
    for (std::size_t cut = 0; cut <= stream.size(); ++cut) {
      ASSERT_EQ(feedInPieces(serverStream(style), stream, {cut}), expected)
          << "style " << int(style) << " cut at " << cut;
    }
    std::vector<std::size_t> everyByte(stream.size());
    for (std::size_t i = 0; i < everyByte.size(); ++i) everyByte[i] = i;
    EXPECT_EQ(feedInPieces(serverStream(style), stream, everyByte), expected);
  }
}

TEST(MessageStreamTest, HandsOutOneMessageAtATimeAndWaitsForTheRest) {
  ClientMessageStream stream;
  // A pass, a friend request, and the first two of the four bytes of a played tile.
  const Bytes bytes = wire({19, 0, 0, 0, 12, "Bo", 18, 5});
  stream.feed(bytes);
  EXPECT_EQ(stream.next(), ClientMessage{MsgPass{}});
  EXPECT_EQ(stream.next(), ClientMessage{MsgAddFriend{"Bo"}});
  // Nothing returned and no error set means that the stream needs more bytes. The later 1, 0 joins
  // the waiting 18, 5 to make tile 5 with values 1 and 0.
  EXPECT_EQ(stream.next(), std::nullopt);
  EXPECT_FALSE(stream.error());
  stream.feed(wire({1, 0}));
  EXPECT_EQ(stream.next(), ClientMessage{(MsgPlayTile{5, 1, 0})});
  stream.endOfStream();
  EXPECT_FALSE(stream.error()) << "the stream ended between messages";
}

TEST(MessageStreamTest, AStreamThatEndsInsideAMessageIsTruncated) {
  // Three ways to be unfinished: fixed bytes missing, a string that has not ended, and a login
  // with only the first of its three strings.
  for (const Bytes& cutOff : {wire({18, 5}), wire({12, 'B'}), wire({1, "name"})}) {
    ClientMessageStream stream;
    stream.feed(cutOff);
    EXPECT_EQ(stream.next(), std::nullopt);
    stream.endOfStream();
    EXPECT_EQ(stream.error(), ParseError::Truncated);
  }
}

TEST(MessageStreamTest, AnErrorIsFinalButTheMessagesBeforeItArrive) {
  ServerMessageStream stream;
  Bytes bytes = wire({0, 25, 3, 0, 38});
  bytes.insert(bytes.end(), 300, 'a');  // a string with no end in sight
  stream.feed(bytes);
  EXPECT_EQ(stream.next(), ServerMessage{StatusLoginOk{3}});
  EXPECT_EQ(stream.next(), std::nullopt);
  EXPECT_EQ(stream.error(), ParseError::StringTooLong);
  // A message fed after the error is not handed out, and ending the stream does not replace the
  // first error with Truncated.
  stream.feed(wire({0, 30}));
  EXPECT_EQ(stream.next(), std::nullopt);
  stream.endOfStream();
  EXPECT_EQ(stream.error(), ParseError::StringTooLong);
}

TEST(MessageStreamTest, AMessageThatCannotEndWithinTheCapIsRefusedAtEverySplit) {
  // The first number limits a string and the second a whole message. The login's strings are all
  // well below 256, so only the cap of 16 can refuse it.
  const Limits small{256, 16};
  const Bytes login = encode(MsgLogin{"abcdefgh", "ijklmnop", "1.0.1"});  // 26 bytes
  for (std::size_t cut = 0; cut <= login.size(); ++cut) {
    EXPECT_EQ(feedInPieces(ClientMessageStream{small}, login, {cut}).error, ParseError::MessageTooLong) << cut;
  }
  // One id byte, 14 letters and the byte that ends the string make 16, so a message exactly at the
  // cap is accepted.
  const Bytes fits = encode(MsgAddFriend{"abcdefghijklmn"});  // exactly 16 bytes
  EXPECT_EQ(feedInPieces(ClientMessageStream{small}, fits, {}).messages.size(), 1u);
}

TEST(MessageStreamTest, AnUnknownIdStopsTheStream) {
  ClientMessageStream stream;
  // The last 2 would be a good request on its own, but nothing after the unknown 21 is read.
  stream.feed(wire({2, 21, 2}));
  EXPECT_EQ(stream.next(), ClientMessage{MsgCharsRequest{}});
  EXPECT_EQ(stream.next(), std::nullopt);
  EXPECT_EQ(stream.error(), ParseError::UnknownMessageId);
}

TEST(MessageStreamTest, ANewGameStyleAppliesToAGameEndAlreadyWaiting) {
  ServerMessageStream stream;
  stream.setGameStyle(GameStyle::FiveHundred);
  // With points expected, the '8' is the start of a number that has not ended, so the message
  // waits. The style is looked at when next() reads, not when the bytes are fed, and so the change
  // below completes the same waiting bytes.
  stream.feed(wire({0, 6, "111", 0, '8'}));
  EXPECT_EQ(stream.next(), std::nullopt);
  stream.setGameStyle(GameStyle::Tavrin);  // the points are not part of a Tavrin game end
  EXPECT_EQ(stream.next(), ServerMessage{(StatusGameWon{111, 0, std::nullopt})});
}

// The style a game end is read in comes from the room the stream last described, not from whatever a
// screen did with that description; every byte arriving on its own must not change that either.
TEST(MessageStreamTest, TheLastWaitingRoomDecidesHowGameEndsRead) {
  for (const GameStyle style : {GameStyle::FiveHundred, GameStyle::TwoFifty}) {
    const std::uint8_t code = static_cast<std::uint8_t>(style);
    // The stream starts without setGameStyle, so the room descriptions alone have to switch points
    // on and off again. The turn at the end would come out wrong if a game end before it took too
    // many or too few bytes.
    const std::vector<ServerMessage> messages{
        StatusWaitRoom{{code, 2, 3, 1}, {{4, 9, "Ana"}}},
        StatusGameWon{222, 1, 41},
        StatusGameBlocked{667, 12, 0},
        StatusWaitRoom{{1, 1, 1, 0}, {}},  // a Tavrin room: its game ends carry no points
        StatusGameWon{111, 0, std::nullopt},
        StatusGameBlocked{333, std::nullopt, std::nullopt},
        StatusTurn{111},
    };
    const Bytes bytes = concatenated(messages);
    std::vector<std::size_t> everyByte(bytes.size());
    for (std::size_t i = 0; i < everyByte.size(); ++i) everyByte[i] = i;
    const Outcome<ServerMessage> expected{messages, std::nullopt};
    EXPECT_EQ(feedInPieces(ServerMessageStream{}, bytes, {}), expected) << int(code);
    EXPECT_EQ(feedInPieces(ServerMessageStream{}, bytes, everyByte), expected) << int(code);
  }
}

// Damaged streams never crash, and however they are cut into pieces they give the same messages and
// the same error as when fed whole.
template <class Stream>
void mutateAndCompare(const Bytes& original, const std::function<Stream()>& makeStream, unsigned seed) {
  // A fixed seed repeats the same damage on each run with the same standard library, so a failing
  // round can be run again.
  std::mt19937 random(seed);
  // Gives 0 to n - 1. n must not be 0, as n - 1 would wrap around; the check for empty bytes in
  // the loop below keeps that out.
  auto below = [&](std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(random); };
  for (int round = 0; round < 1500; ++round) {
    Bytes bytes = original;
    const int mutations = 1 + static_cast<int>(below(4));
    for (int m = 0; m < mutations && !bytes.empty(); ++m) {
      const std::size_t at = below(bytes.size());
      // Replaces, removes or inserts one byte, or drops everything from that place on. A drop at 0
      // leaves nothing and ends the mutations for this round.
      switch (below(4)) {
        case 0: bytes[at] = static_cast<std::uint8_t>(below(256)); break;
        case 1: bytes.erase(bytes.begin() + static_cast<std::ptrdiff_t>(at)); break;
        case 2: bytes.insert(bytes.begin() + static_cast<std::ptrdiff_t>(at), static_cast<std::uint8_t>(below(256))); break;
        default: bytes.resize(at); break;
      }
    }
    std::vector<std::size_t> cuts;
    // Pieces are 1 to 40 bytes long. Bytes that were damaged down to nothing give no cuts, and
    // both runs then feed a single empty piece.
    for (std::size_t at = 0; at < bytes.size(); at += 1 + below(40)) cuts.push_back(at);
    // Each run gets a new stream, because one that has met an error stays in it. No expected
    // result is written down: the two runs only have to agree.
    const auto whole = feedInPieces(makeStream(), bytes, {});
    const auto pieces = feedInPieces(makeStream(), bytes, cuts);
    ASSERT_EQ(whole, pieces) << "round " << round;
  }
}

TEST(MessageStreamTest, DamagedClientStreamsGiveTheSameResultInAnyPieces) {
  mutateAndCompare<ClientMessageStream>(concatenated(everyClientMessage()), [] { return ClientMessageStream{}; }, 7);
}

TEST(MessageStreamTest, DamagedServerStreamsGiveTheSameResultInAnyPieces) {
  // These are two styles the split test above does not use.
  for (const GameStyle style : {GameStyle::StraightSix, GameStyle::TwoFifty}) {
    mutateAndCompare<ServerMessageStream>(concatenated(everyServerMessage(style)),
                                          [style] { return serverStream(style); }, 11);
  }
}

}  // namespace
