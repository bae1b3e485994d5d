#pragma once
// A seat's decision on its turn: a tile laid at one end of the line, or a pass.

#include <optional>

namespace rules {

// The values are the table's `locX`: 0 the top end, 1 the bottom end.
enum class End : int { Top = 0, Bottom = 1 };

struct Move {
  int tile;
  End end;
  constexpr bool operator==(const Move&) const = default;
};

// No move is a pass.
using Choice = std::optional<Move>;

}  // namespace rules
