#pragma once
// Tiles of the double-six set as small values. Tile n (0 to 27) is the n-th pair (top, bottom) with
// top not above bottom: 0 is 0|0, 6 is 0|6, 7 is 1|1, 27 is 6|6.

#include <array>

namespace rules {

inline constexpr int kTileCount = 28;
inline constexpr int kHandSize = 7;
inline constexpr int kDoubleSix = 27;
inline constexpr int kNoPip = 9;  // a half that matches no open end

struct Halves {
  int top;
  int bottom;
  constexpr bool operator==(const Halves&) const = default;
};

namespace detail {
constexpr std::array<Halves, kTileCount> everyTilesHalves() {
  std::array<Halves, kTileCount> halves{};
  int tile = 0;
  for (int top = 0; top <= 6; ++top)
    for (int bottom = top; bottom <= 6; ++bottom) halves[std::size_t(tile++)] = {top, bottom};
  return halves;
}
inline constexpr std::array<Halves, kTileCount> kHalves = everyTilesHalves();
}  // namespace detail

// The computer opponents ask this for every tile they weigh, so it is a look-up; a number that is no
// tile has two halves that match nothing.
constexpr Halves halvesOf(int tile) {
  return tile >= 0 && tile < kTileCount ? detail::kHalves[std::size_t(tile)] : Halves{kNoPip, kNoPip};
}

constexpr int tileOf(int a, int b) {
  const int top = a < b ? a : b, bottom = a < b ? b : a;
  int first = 0;
  for (int t = 0; t < top; ++t) first += 7 - t;
  return first + (bottom - top);
}

constexpr bool isDouble(int tile) { return halvesOf(tile).top == halvesOf(tile).bottom; }
constexpr int pipsOf(int tile) { return halvesOf(tile).top + halvesOf(tile).bottom; }
constexpr bool isTile(int tile) { return tile >= 0 && tile < kTileCount; }
constexpr bool showsNumber(int tile, int n) { return halvesOf(tile).top == n || halvesOf(tile).bottom == n; }
// The half across from a half showing n; only meaningful when showsNumber(tile, n).
constexpr int otherHalf(int tile, int n) { return halvesOf(tile).top == n ? halvesOf(tile).bottom : halvesOf(tile).top; }
// How many halves of the tile show n: 2 for the double of n.
constexpr int halvesShowing(int tile, int n) { return (halvesOf(tile).top == n) + (halvesOf(tile).bottom == n); }

static_assert(halvesOf(0) == Halves{0, 0} && halvesOf(6) == Halves{0, 6} && halvesOf(7) == Halves{1, 1});
static_assert(halvesOf(27) == Halves{6, 6} && tileOf(6, 5) == 26 && tileOf(2, 2) == 13);

}  // namespace rules
