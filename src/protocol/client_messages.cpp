/*
 * Turns client messages into bytes and back, using each message type's kId and field list in both
 * directions.
 */
#include "protocol/client_messages.h"

#include "protocol/field_codec.h"

namespace protocol {

Bytes encode(const ClientMessage& message) {
  Bytes bytes;
  WireWriter out(bytes);
  std::visit(
      [&](const auto& m) {
        out.byte(m.kId);
        detail::writeFields(out, m);
      },
      message);
  return bytes;
}

Decoded<ClientMessage> decodeClientMessage(std::span<const std::uint8_t> bytes, const Limits& limits) {
  WireReader in(bytes, limits);
  const std::uint8_t id = in.byte();
  // With no id byte to read, the reader's state is the result and the message is just a default
  // one.
  if (in.stopped()) return Decoded<ClientMessage>::from(in, ClientMessage{});
  ClientMessage message;
  const bool known = detail::visitAlternative(
      &message, id, []<class M>(std::type_identity<M>) { return M::kId; },
      [&]<class M>(std::type_identity<M>) { message = detail::readFields<M>(in, {}); });
  // The ids have gaps, so 21 fails here too.
  if (!known) in.fail(ParseError::UnknownMessageId);
  return Decoded<ClientMessage>::from(in, std::move(message));
}

}  // namespace protocol
