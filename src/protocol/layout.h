#pragma once
// How a message struct spells out its bytes. Each message has a static fields(m) that lists its fields
// in wire order; the encoders and decoders walk that list, so a layout is written once for both ways.
// A field's type says how it travels:
//   std::uint8_t         a byte
//   int                  a number string (decimal digits)
//   std::string          a string
//   ZeroByte             a byte that is always sent as 0 and ignored when read
//   a record             the record's own fields (records.h)
//   std::vector<record>  as many records as the count byte of the server header says
//   std::optional<T>     present only in the game styles that score points (500 and 250)

#include <tuple>
#include <utility>

namespace protocol {

struct ZeroByte {
  bool operator==(const ZeroByte&) const = default;
};

// Holds named fields by reference and fixed bytes by value.
template <class... Fields>
auto wireFields(Fields&&... fields) {
  return std::tuple<Fields...>(std::forward<Fields>(fields)...);
}

}  // namespace protocol
