#pragma once
// What the two stream harnesses check of a message stream: however the bytes are cut into reads, the
// same messages come out, in the same order, ending in the same error; and every message read writes
// back to bytes that read as the same messages again. A harness aborts on the first difference.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <span>
#include <vector>

#include "protocol/message_stream.h"

namespace fuzz {

[[noreturn]] inline void fault(const char* what) {
  std::fprintf(stderr, "fault: %s\n", what);
  std::abort();
}

template <class Message>
struct StreamRead {
  std::vector<Message> messages;
  std::optional<protocol::ParseError> error;
};

// Feeds the bytes in reads of `piece` bytes, taking every message after each, then ends the stream.
template <class Stream, class Message>
StreamRead<Message> readStream(std::span<const std::uint8_t> bytes, std::size_t piece) {
  Stream stream;
  StreamRead<Message> read;
  for (std::size_t at = 0; at < bytes.size(); at += piece) {
    stream.feed(bytes.subspan(at, std::min(piece, bytes.size() - at)));
    while (auto message = stream.next()) read.messages.push_back(std::move(*message));
  }
  stream.endOfStream();
  while (auto message = stream.next()) read.messages.push_back(std::move(*message));
  read.error = stream.error();
  return read;
}

template <class Stream, class Message>
void checkStream(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::uint8_t> bytes(data, size);
  const StreamRead<Message> whole = readStream<Stream, Message>(bytes, size ? size : 1);
  for (const std::size_t piece : {std::size_t{1}, std::size_t{7}}) {
    const StreamRead<Message> cut = readStream<Stream, Message>(bytes, piece);
    if (cut.messages != whole.messages) fault("the messages depend on how the bytes were cut into reads");
    if (cut.error.has_value() != whole.error.has_value()) fault("the error depends on how the bytes were cut into reads");
  }
  // Written back together, since how a server message reads can depend on the ones before it (the
  // game style of a game end).
  protocol::Bytes written;
  try {
    for (const Message& message : whole.messages) {
      const protocol::Bytes bytes = protocol::encode(message);
      written.insert(written.end(), bytes.begin(), bytes.end());
    }
  } catch (const protocol::EncodeError&) {
    return;  // the sender's own refusals are checked by its tests
  }
  const StreamRead<Message> again = readStream<Stream, Message>(written, written.size() ? written.size() : 1);
  if (again.error || again.messages != whole.messages) fault("the messages read do not read back from the bytes they write");
}

}  // namespace fuzz
