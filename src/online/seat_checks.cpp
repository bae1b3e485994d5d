/*
 * Decides whether the records of four seats form a complete, unambiguous deal. Both public checks
 * share commonChecks, a template that needs only a seat code, a name and tiles; seatsPlayable adds
 * the look ranges, which a SeatDeal is not checked for. The first broken rule ends the check with
 * false.
 */
#include "online/seat_checks.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <charconv>

#include "rules/tiles.h"
#include "table/seat_records.h"

namespace online {
namespace {

constexpr int kSeats = 4;

// A name that reads as a number could be taken for a seat code, a look value or a tile.
bool readsAsNumber(const std::string& name) {
  // The whole name must parse: "12" and "-5" read as numbers, "12a" does not, because parsing
  // stops before its end.
  int value = 0;
  const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), value);
  return error == std::errc() && end == name.data() + name.size();
}

template <class Seat>
bool commonChecks(const std::vector<Seat>& seats, const std::string& userName) {
  if (seats.size() != kSeats) return false;
  std::bitset<kSeats> codes;
  std::bitset<rules::kTileCount> tiles;
  bool ownFound = false;
  for (std::size_t k = 0; k < seats.size(); ++k) {
    const Seat& s = seats[k];
    // The range test keeps the bit index within 0 to 3: code 222 gives 222 / 111 - 1 = 1.
    if (s.seatCode % 111 != 0 || s.seatCode < 111 || s.seatCode > 444) return false;
    codes.set(std::size_t(s.seatCode / 111 - 1));
    if (s.name.empty() || readsAsNumber(s.name)) return false;
    for (std::size_t j = 0; j < k; ++j)
      if (seats[j].name == s.name) return false;
    ownFound = ownFound || s.name == userName;
    for (const std::uint8_t tile : s.tiles) {
      if (tile >= rules::kTileCount || tiles.test(tile)) return false;
      tiles.set(tile);
    }
  }
  // A repeated code shows up here: 111, 111, 222, 333 leave the last bit unset.
  return ownFound && codes.all() && tiles.all();
}

}  // namespace

bool seatsPlayable(const std::vector<protocol::SeatInfo>& seats, const std::string& userName) {
  if (!commonChecks(seats, userName)) return false;
  return std::all_of(seats.begin(), seats.end(), [](const protocol::SeatInfo& s) {
    const protocol::AvatarLook& l = s.look;
    const std::array<int, 10> look{l.skinTone,   l.avatarChin, l.avatarEye,        l.avatarEyebrow, l.avatarMouth,
                                   l.avatarNose, l.avatarHair, l.avatarHairColour, l.avatarShades,  l.avatarHat};
    // The array's order must match kLookMaxima, as values and limits are paired by index.
    for (std::size_t k = 0; k < look.size(); ++k)
      if (look[k] > table::kLookMaxima[k]) return false;
    return true;
  });
}

bool dealPlayable(const std::vector<protocol::SeatDeal>& seats, const std::string& userName) {
  return commonChecks(seats, userName);
}

}  // namespace online
