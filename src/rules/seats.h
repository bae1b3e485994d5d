#pragma once
// Seats by their number as the table counts them: 1 the local player at the bottom, 2 right, 3 top
// (the partner in partners), 4 left. Turns run 1, 2, 3, 4, 1. Per-seat arrays are indexed seat - 1.

#include <array>

namespace rules {

inline constexpr int kSeatCount = 4;

template <class T>
using PerSeat = std::array<T, kSeatCount>;

constexpr int seatIndex(int seat) { return seat - 1; }
constexpr int nextSeat(int seat) { return seat % kSeatCount + 1; }
constexpr int partnerOf(int seat) { return (seat + 1) % kSeatCount + 1; }
constexpr bool sameSide(int a, int b, bool partners) { return a == b || (partners && partnerOf(a) == b); }

static_assert(nextSeat(4) == 1 && nextSeat(1) == 2 && partnerOf(1) == 3 && partnerOf(2) == 4 && partnerOf(3) == 1);

}  // namespace rules
