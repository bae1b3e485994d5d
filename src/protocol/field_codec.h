#pragma once
// The one walk over a message's fields (layout.h) used by every encoder and decoder.

#include <optional>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "protocol/layout.h"
#include "protocol/record_codec.h"
#include "protocol/wire.h"

namespace protocol::detail {

template <class T>
inline constexpr bool kIsVector = false;
template <class T>
inline constexpr bool kIsVector<std::vector<T>> = true;

template <class T>
inline constexpr bool kIsOptional = false;
template <class T>
inline constexpr bool kIsOptional<std::optional<T>> = true;

// What a decoder must know beyond the bytes: the header's record count, and whether the match's game
// style sends points.
struct ReadContext {
  std::size_t count = 0;
  bool scoresPoints = false;
};

template <class T>
void writeField(WireWriter& out, const T& value) {
  if constexpr (std::is_same_v<T, std::uint8_t>) {
    out.byte(value);
  } else if constexpr (std::is_same_v<T, int>) {
    out.number(value);
  } else if constexpr (std::is_same_v<T, std::string>) {
    out.string(value);
  } else if constexpr (std::is_same_v<T, ZeroByte>) {
    out.byte(0);
  } else if constexpr (kIsVector<T>) {
    for (const auto& record : value) writeField(out, record);
  } else if constexpr (kIsOptional<T>) {
    if (value) writeField(out, *value);
  } else {
    write(out, value);
  }
}

template <class T>
void readField(WireReader& in, const ReadContext& context, T& value) {
  if constexpr (std::is_same_v<T, std::uint8_t>) {
    value = in.byte();
  } else if constexpr (std::is_same_v<T, int>) {
    value = in.number();
  } else if constexpr (std::is_same_v<T, std::string>) {
    value = in.string();
  } else if constexpr (std::is_same_v<T, ZeroByte>) {
    in.byte();
  } else if constexpr (kIsVector<T>) {
    value.clear();
    for (std::size_t i = 0; i < context.count && !in.stopped(); ++i) readField(in, context, value.emplace_back());
  } else if constexpr (kIsOptional<T>) {
    if (context.scoresPoints) readField(in, context, value.emplace());
  } else {
    read(in, value);
  }
}

template <class Message>
void writeFields(WireWriter& out, const Message& message) {
  std::apply([&](const auto&... fields) { (writeField(out, fields), ...); }, Message::fields(message));
}

template <class Message>
Message readFields(WireReader& in, const ReadContext& context) {
  Message message;
  auto fields = Message::fields(message);
  std::apply([&](auto&... field) { (readField(in, context, field), ...); }, fields);
  return message;
}

// The number of records in the message's list, for the count byte; 0 when it has none.
template <class Message>
std::size_t recordCount(const Message& message) {
  std::size_t count = 0;
  std::apply(
      [&](const auto&... fields) {
        ((count += [&](const auto& field) -> std::size_t {
            if constexpr (kIsVector<std::decay_t<decltype(field)>>) return field.size();
            else return 0;
          }(fields)),
         ...);
      },
      Message::fields(message));
  return count;
}

// Calls visit(std::type_identity<T>{}) for the alternative T of the variant whose code is the given one;
// false when none has it.
template <class... Messages, class Code, class Visit>
bool visitAlternative(const std::variant<Messages...>*, std::uint8_t code, Code codeOf, Visit&& visit) {
  return ((codeOf(std::type_identity<Messages>{}) == code ? (visit(std::type_identity<Messages>{}), true) : false) ||
          ...);
}

}  // namespace protocol::detail
