// Parsing speed of the game-server wire format. A busy game server relays a few thousand messages a
// second across all its tables; the parsers should stay well above a million typical messages a
// second so that they never show up next to the network and the database.

#include <benchmark/benchmark.h>

#include "protocol/message_stream.h"

namespace {

using namespace protocol;

template <class Message>
Bytes concatenated(const std::vector<Message>& messages, int repeats) {
  Bytes stream;
  for (int i = 0; i < repeats; ++i) {
    for (const Message& message : messages) {
      const Bytes bytes = encode(message);
      stream.insert(stream.end(), bytes.begin(), bytes.end());
    }
  }
  return stream;
}

// What a client receives during one game of a match: turns, plays, passes, the end and the next deal.
std::vector<ServerMessage> typicalMatchTraffic() {
  std::vector<ServerMessage> messages;
  const int seats[] = {111, 222, 333, 444};
  for (int move = 0; move < 24; ++move) {
    messages.push_back(StatusTurn{seats[move % 4]});
    if (move % 5 == 4) {
      messages.push_back(StatusPassed{});
    } else {
      messages.push_back(StatusTilePlayed{static_cast<std::uint8_t>(move), static_cast<std::uint8_t>(move % 2), 0});
    }
  }
  messages.push_back(StatusGameWon{222, 0, std::nullopt});
  StatusNextDeal deal{333, {}};
  for (const int seat : seats) deal.seats.push_back({seat, "Player" + std::to_string(seat), {0, 5, 9, 13, 17, 21, 26}});
  messages.push_back(deal);
  return messages;
}

// What the server receives from one client over the same game.
std::vector<ClientMessage> typicalClientTraffic() {
  std::vector<ClientMessage> messages;
  for (int move = 0; move < 24; ++move) {
    if (move % 4 == 0) {
      messages.push_back(MsgPlayTile{static_cast<std::uint8_t>(move), 1, 0});
    } else {
      messages.push_back(MsgMoveShown{});
    }
  }
  messages.push_back(MsgKeepAlive{});
  messages.push_back(MsgAddFriend{"Player222"});
  return messages;
}

// Feeds the stream in pieces of one TCP segment and takes every message out.
template <class Stream>
void parseInSegments(benchmark::State& state, const Bytes& bytes, std::size_t messagesPerRun, Stream prototype) {
  constexpr std::size_t kSegment = 1460;
  for (auto _ : state) {
    Stream stream = prototype;
    std::size_t parsed = 0;
    for (std::size_t from = 0; from < bytes.size(); from += kSegment) {
      stream.feed(std::span(bytes).subspan(from, std::min(kSegment, bytes.size() - from)));
      while (auto message = stream.next()) {
        benchmark::DoNotOptimize(message);
        ++parsed;
      }
    }
    if (parsed != messagesPerRun || stream.error()) state.SkipWithError("the stream did not parse");
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * messagesPerRun));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}

void BM_ParseServerMatchTraffic(benchmark::State& state) {
  constexpr int kGames = 100;
  const std::vector<ServerMessage> game = typicalMatchTraffic();
  ServerMessageStream prototype;
  prototype.setGameStyle(common::GameStyle::StraightSix);
  parseInSegments(state, concatenated(game, kGames), game.size() * kGames, prototype);
}
BENCHMARK(BM_ParseServerMatchTraffic);

void BM_ParseClientTraffic(benchmark::State& state) {
  constexpr int kGames = 100;
  const std::vector<ClientMessage> game = typicalClientTraffic();
  parseInSegments(state, concatenated(game, kGames), game.size() * kGames, ClientMessageStream{});
}
BENCHMARK(BM_ParseClientTraffic);

// The slowest case for an incremental parser: a large message arriving one byte at a time.
void BM_ParseCharacterSlotsByteByByte(benchmark::State& state) {
  StatusCharSlots slots;
  for (std::uint8_t slot = 1; slot <= 3; ++slot) {
    CharRecordText record;
    record.name = "A character with a long name " + std::to_string(slot);
    record.score = "1234567";
    slots.slots.push_back({slot, record});
  }
  const Bytes bytes = encode(slots);
  for (auto _ : state) {
    ServerMessageStream stream;
    int parsed = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
      stream.feed(std::span(bytes).subspan(i, 1));
      while (auto message = stream.next()) {
        benchmark::DoNotOptimize(message);
        ++parsed;
      }
    }
    if (parsed != 1) state.SkipWithError("the message did not parse");
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_ParseCharacterSlotsByteByByte);

}  // namespace
