/*
 * Turns a server message into bytes and back: a count byte, a status byte, then the fields the
 * message lists, with the status choosing the variant alternative on decoding.
 */
#include "protocol/server_messages.h"

#include "protocol/field_codec.h"

namespace protocol {

Bytes encode(const ServerMessage& message) {
  Bytes bytes;
  WireWriter out(bytes);
  std::visit(
      [&](const auto& m) {
        // A message with three records in its list gets count 3, one without a list gets 0.
        out.count(detail::recordCount(m));
        out.byte(m.kStatus);
        detail::writeFields(out, m);
      },
      message);
  return bytes;
}

Decoded<ServerMessage> decodeServerMessage(std::span<const std::uint8_t> bytes, common::GameStyle style,
                                           const Limits& limits) {
  WireReader in(bytes, limits);
  const detail::ReadContext context{in.byte(), scoresPoints(style)};
  const std::uint8_t status = in.byte();
  // Until both header bytes are in, status means nothing; going on could report UnknownStatus
  // instead of waiting for more bytes.
  if (in.stopped()) return Decoded<ServerMessage>::from(in, ServerMessage{});
  ServerMessage message;
  const bool known = detail::visitAlternative(
      &message, status, []<class M>(std::type_identity<M>) { return M::kStatus; },
      [&]<class M>(std::type_identity<M>) { message = detail::readFields<M>(in, context); });
  if (!known) in.fail(ParseError::UnknownStatus);
  return Decoded<ServerMessage>::from(in, std::move(message));
}

}  // namespace protocol
