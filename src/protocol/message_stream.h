#pragma once
// Cutting a TCP byte stream into messages. Feed whatever the socket delivered, in any pieces, then take
// complete messages one at a time, in order:
//
//   stream.feed(received);
//   while (auto message = stream.next()) handle(*message);
//   if (stream.error()) closeConnection(describe(*stream.error()));
//
// When the peer closes, call endOfStream() after the last next(): a message cut off by the close turns
// into a Truncated error. An error is final: the stream ignores further bytes, and since the two ends
// no longer agree where messages start, the connection should be closed. Nothing received is ever
// read past: a message is handed out only once all its bytes have arrived.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "common/types.h"
#include "protocol/client_messages.h"
#include "protocol/server_messages.h"
#include "protocol/wire.h"

namespace protocol {

// The bytes received and not yet handed out as messages, shared by both directions.
class StreamBuffer {
 public:
  void feed(std::span<const std::uint8_t> bytes);
  void endOfStream();
  std::optional<ParseError> error() const { return error_; }
  bool midMessage() const { return start_ < bytes_.size(); }
  // The layout may have changed (a new game style), so the next attempt must not be skipped.
  void decodeAgain() { waiting_ = false; }

  template <class Message, class Decode>
  std::optional<Message> next(const Decode& decode) {
    if (error_ || !worthDecoding()) return std::nullopt;
    Decoded<Message> decoded = decode(pending());
    if (decoded.error) {
      error_ = decoded.error;
      return std::nullopt;
    }
    if (decoded.incomplete()) {
      waitFor(decoded.resumeAt);
      return std::nullopt;
    }
    consume(decoded.length);
    return std::move(decoded.message);
  }

 private:
  std::span<const std::uint8_t> pending() const;
  // Decoding an unfinished message again only helps once a zero byte (a string's end) has come in or
  // the message has reached the length the last attempt asked for; this keeps a message that trickles
  // in byte by byte from being decoded from its start over and over.
  bool worthDecoding() const;
  void waitFor(std::size_t length);
  void consume(std::size_t length);

  Bytes bytes_;
  std::size_t start_ = 0;  // where the next message begins in bytes_
  bool waiting_ = false;
  std::size_t resumeAt_ = 0;
  bool zeroArrived_ = false;
  std::optional<ParseError> error_;
};

// The server's side: reads what a client sends.
class ClientMessageStream {
 public:
  explicit ClientMessageStream(const Limits& limits = kClientMessageLimits) : limits_(limits) {}

  void feed(std::span<const std::uint8_t> bytes) { buffer_.feed(bytes); }
  std::optional<ClientMessage> next();
  void endOfStream() { buffer_.endOfStream(); }
  std::optional<ParseError> error() const { return buffer_.error(); }

 private:
  Limits limits_;
  StreamBuffer buffer_;
};

// The client's side: reads what the server sends. The game ends of a match carry points only in the
// styles 500 and 250; the stream takes the style from the last StatusWaitRoom it carried (the server
// describes the room before every match and never changes its style), so what it reads never depends
// on what a screen did with that message. setGameStyle is for a stream joined mid-match.
class ServerMessageStream {
 public:
  explicit ServerMessageStream(const Limits& limits = kServerMessageLimits) : limits_(limits) {}

  void setGameStyle(common::GameStyle style) {
    style_ = style;
    buffer_.decodeAgain();
  }
  // The style the game ends are read in: what the client scores a game end by, whatever a screen has
  // done with the global game style since.
  common::GameStyle gameStyle() const { return style_; }
  void feed(std::span<const std::uint8_t> bytes) { buffer_.feed(bytes); }
  std::optional<ServerMessage> next();
  void endOfStream() { buffer_.endOfStream(); }
  std::optional<ParseError> error() const { return buffer_.error(); }

 private:
  Limits limits_;
  common::GameStyle style_ = common::GameStyle::None;
  StreamBuffer buffer_;
};

}  // namespace protocol
