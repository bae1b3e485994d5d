/*
 * Finds one seat's record in the flat list of texts and checks it before use. Both lookups work
 * out where the record would start and leave the checking to recordAt, which gives a whole record
 * or nothing. seatCodeAfter then steps from one seat's code to another's.
 */
#include "table/seat_records.h"

#include <charconv>

#include "rules/tiles.h"

namespace table {
namespace {

constexpr int kFirstSeatCode = 111, kSeatCodeStep = 111, kSeatCodes = 4;

std::optional<int> numberIn(const std::string& text, int lo, int hi) {
  int value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // The number must fill the whole text, so "", "12a" and " 3" are refused, as is a value too
  // large for an int.
  if (error != std::errc() || stop != end || value < lo || value > hi) return std::nullopt;
  return value;
}

bool isSeatCode(int code) { return code >= kFirstSeatCode && code <= kFirstSeatCode * kSeatCodes && code % kSeatCodeStep == 0; }

std::optional<SeatRecord> recordAt(const std::vector<std::string>& info, std::ptrdiff_t start) {
  // A name found before index 12 gives a negative start: at index 5 it would be -7. A name at
  // index 32 gives 20, the second record.
  if (start < 0 || start + kSeatRecordSize > std::ptrdiff_t(info.size())) return std::nullopt;
  const auto value = [&](int k) -> const std::string& { return info[std::size_t(start + k)]; };
  SeatRecord record;
  const std::optional<int> code = numberIn(value(0), kFirstSeatCode, kFirstSeatCode * kSeatCodes);
  if (!code || !isSeatCode(*code)) return std::nullopt;
  record.code = *code;
  for (std::size_t k = 0; k < kLookMaxima.size(); ++k) {
    const std::optional<int> v = numberIn(value(int(k) + 1), 0, kLookMaxima[k]);
    if (!v) return std::nullopt;
    record.look[k] = *v;
  }
  record.name = value(kSeatRecordNameIndex);
  // The tiles are checked for range but not kept in the record.
  for (int k = kSeatRecordNameIndex + 1; k < kSeatRecordSize; ++k)
    if (!numberIn(value(k), 0, rules::kTileCount - 1)) return std::nullopt;
  return record;
}

}  // namespace

std::optional<SeatRecord> recordNamed(const std::vector<std::string>& info, const std::string& name) {
  for (std::size_t i = 0; i < info.size(); ++i)
    if (info[i] == name) return recordAt(info, std::ptrdiff_t(i) - kSeatRecordNameIndex);
  return std::nullopt;
}

std::optional<SeatRecord> recordOfCode(const std::vector<std::string>& info, int code) {
  const std::string text = std::to_string(code);
  for (std::size_t i = 0; i < info.size(); ++i)
    if (info[i] == text) return recordAt(info, std::ptrdiff_t(i));
  return std::nullopt;
}

int seatCodeAfter(int code, int steps) {
  if (!isSeatCode(code)) return 0;
  const int index = code / kSeatCodeStep - 1;
  // The second modulo brings a negative remainder back into range: 111 with -1 step gives index 3
  // and so 444, while 333 with 3 steps gives index 1 and so 222.
  return ((index + steps) % kSeatCodes + kSeatCodes) % kSeatCodes * kSeatCodeStep + kSeatCodeStep;
}

}  // namespace table
