#pragma once
// The game server's wire types, shared by both directions:
//   byte    one unsigned byte, 0 to 255
//   string  the UTF-8 bytes of the text followed by one 0 byte
//   number  a value above 255 (seat codes, turn codes, points) as a string of decimal digits
// There is no length field anywhere: where a message ends follows from its id or status, its fixed bytes
// and the zero bytes of its strings. The caps below bound what a receiver buffers for one message.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "protocol/parse_error.h"

namespace protocol {

using Bytes = std::vector<std::uint8_t>;

inline constexpr std::size_t kMaxStringBytes = 256;  // text bytes of one string, not counting its zero
inline constexpr int kMaxNumberDigits = 9;            // so every number string fits an int

// The caps a receiver applies; kClientMessageLimits and kServerMessageLimits are the game's own.
struct Limits {
  std::size_t maxStringBytes = kMaxStringBytes;
  std::size_t maxMessageBytes = 0;  // id or header included
};

// What the senders refuse to write, because the receiver would refuse to read it (or, for a zero byte
// inside a string, would cut the stream in the wrong place). Our own code never builds such a message,
// so this is thrown rather than returned.
enum class EncodeProblem { StringHasZeroByte, StringTooLong, InvalidUtf8, NumberOutOfRange, TooManyRecords, SlotOutOfRange };

class EncodeError : public std::invalid_argument {
 public:
  explicit EncodeError(EncodeProblem problem);
  EncodeProblem problem() const { return problem_; }

 private:
  EncodeProblem problem_;
};

bool isValidUtf8(std::string_view text);

class WireWriter {
 public:
  explicit WireWriter(Bytes& out) : out_(out) {}
  void byte(std::uint8_t value) { out_.push_back(value); }
  void string(std::string_view text);
  void number(int value);
  void count(std::size_t records);  // the byte that says how many records follow

 private:
  Bytes& out_;
};

// Reads fields from the start of a message. The first field that cannot be read stops the reader:
// every later read returns an empty value, and the caller checks stopped() once at the end (or inside a
// loop over records, to leave early). A stop is either "incomplete" (more bytes may finish the message)
// or an error (no bytes ever will).
class WireReader {
 public:
  WireReader(std::span<const std::uint8_t> data, const Limits& limits);

  std::uint8_t byte();
  std::string string();
  int number();
  void fail(ParseError error);

  bool stopped() const { return incomplete_ || error_.has_value(); }
  bool incomplete() const { return incomplete_; }
  std::optional<ParseError> error() const { return error_; }
  std::size_t position() const { return position_; }
  // When incomplete: the message length from which another attempt can get further even if none of the
  // bytes still to come is a zero byte. Before that, only a zero byte (the end of a string) can help.
  std::size_t resumeAt() const { return resumeAt_; }

 private:
  bool available(std::size_t bytes);
  void needMore(std::size_t resumeAt);

  std::span<const std::uint8_t> view_;  // the data, cut at the message cap
  bool viewEndsAtCap_;
  std::size_t maxStringBytes_;
  std::size_t maxMessageBytes_;
  std::size_t position_ = 0;
  bool incomplete_ = false;
  std::optional<ParseError> error_;
  std::size_t resumeAt_ = 0;
};

// The outcome of reading one message from the front of some bytes: the message and its length, an
// error, or neither (incomplete: wait for more bytes).
template <class Message>
struct Decoded {
  std::optional<Message> message;
  std::size_t length = 0;
  std::optional<ParseError> error;
  std::size_t resumeAt = 0;

  bool incomplete() const { return !message && !error; }

  static Decoded from(WireReader& reader, Message&& message) {
    if (reader.error()) return {std::nullopt, 0, reader.error(), 0};
    if (reader.incomplete()) return {std::nullopt, 0, std::nullopt, reader.resumeAt()};
    return {std::move(message), reader.position(), std::nullopt, 0};
  }
};

}  // namespace protocol
