#include "protocol/message_stream.h"

#include <algorithm>

namespace protocol {

void StreamBuffer::feed(std::span<const std::uint8_t> bytes) {
  if (error_ || bytes.empty()) return;
  // Drop what was handed out already, so the buffer holds at most one message and what came with it.
  bytes_.erase(bytes_.begin(), bytes_.begin() + static_cast<std::ptrdiff_t>(start_));
  start_ = 0;
  bytes_.insert(bytes_.end(), bytes.begin(), bytes.end());
  if (std::find(bytes.begin(), bytes.end(), std::uint8_t{0}) != bytes.end()) zeroArrived_ = true;
}

void StreamBuffer::endOfStream() {
  if (!error_ && midMessage()) error_ = ParseError::Truncated;
}

std::span<const std::uint8_t> StreamBuffer::pending() const { return std::span(bytes_).subspan(start_); }

bool StreamBuffer::worthDecoding() const {
  if (!midMessage()) return false;
  return !waiting_ || zeroArrived_ || pending().size() >= resumeAt_;
}

void StreamBuffer::waitFor(std::size_t length) {
  waiting_ = true;
  resumeAt_ = length;
  zeroArrived_ = false;
}

void StreamBuffer::consume(std::size_t length) {
  start_ += length;
  waiting_ = false;
}

std::optional<ClientMessage> ClientMessageStream::next() {
  return buffer_.next<ClientMessage>(
      [this](std::span<const std::uint8_t> bytes) { return decodeClientMessage(bytes, limits_); });
}

std::optional<ServerMessage> ServerMessageStream::next() {
  std::optional<ServerMessage> message = buffer_.next<ServerMessage>(
      [this](std::span<const std::uint8_t> bytes) { return decodeServerMessage(bytes, style_, limits_); });
  // The room's style decides the game ends' layout, and the room is described before every match.
  if (const auto* room = message ? std::get_if<StatusWaitRoom>(&*message) : nullptr) {
    const int style = room->setup.gameStyle;
    if (style >= static_cast<int>(common::GameStyle::Tavrin) && style <= static_cast<int>(common::GameStyle::TwoFifty))
      style_ = static_cast<common::GameStyle>(style);
  }
  return message;
}

}  // namespace protocol
