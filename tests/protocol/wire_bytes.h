#pragma once
// Writing expected bytes by hand: wire({18, 20, 1, 0}) or wire({12, "Bo"}) (a text piece gets its zero).

#include <initializer_list>
#include <string>

#include "protocol/wire.h"

namespace protocol_samples {

struct Piece {
  Piece(int byte) : text(1, static_cast<char>(byte)) {}
  Piece(const char* string) : text(std::string(string) + '\0') {}
  std::string text;
};

inline protocol::Bytes wire(std::initializer_list<Piece> pieces) {
  protocol::Bytes bytes;
  for (const Piece& piece : pieces) bytes.insert(bytes.end(), piece.text.begin(), piece.text.end());
  return bytes;
}

}  // namespace protocol_samples
