#pragma once
// The seat records of an online match start in `player_info`: per seat its code, the ten look values,
// one further value, the name and the seven tiles, each value a text. A record that is cut short or
// holds a value out of its range is not taken: the seat is then shown as unknown.

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace table {

inline constexpr int kSeatRecordSize = 20;
inline constexpr int kSeatRecordNameIndex = 12;
// The highest value of each look value, in the fixed avatar order.
inline constexpr std::array<int, 10> kLookMaxima{3, 3, 12, 2, 8, 8, 25, 3, 15, 18};

struct SeatRecord {
  int code = 0;
  std::array<int, 10> look{};  // in the fixed avatar order
  std::string name;
};

// The record whose name is `name` (the first such).
std::optional<SeatRecord> recordNamed(const std::vector<std::string>& info, const std::string& name);
// The record that opens with the seat code `code` (the first value equal to it).
std::optional<SeatRecord> recordOfCode(const std::vector<std::string>& info, int code);

// The seat code `steps` places after `code` in the cycle 111, 222, 333, 444; 0 for no seat code.
int seatCodeAfter(int code, int steps);

}  // namespace table
