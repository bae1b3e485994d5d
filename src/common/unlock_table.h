#pragma once
// What the highest rank reached (`maxRankEarned`) opens: tile sets, avatar glasses and hats, and
// table locations. Every screen that offers one of them asks here.

#include <array>
#include <string_view>

#include "common/types.h"

namespace common {

enum class UnlockKind { TileSet, Extras, Location };

struct UnlockRow {
  int highestRank;  // open once `maxRankEarned` is at least this
  UnlockKind kind;
  int value;  // the tile set, the location, or the extras tier (1 to 3)
  std::string_view word;
};

inline constexpr std::array<UnlockRow, 9> UnlockTable{{
    {3, UnlockKind::TileSet, 3, "New Dominoes"},
    {4, UnlockKind::Extras, 1, "Avatar Extras"},
    {5, UnlockKind::TileSet, 4, "New Dominoes"},
    {6, UnlockKind::Location, 3, "New Location"},
    {7, UnlockKind::TileSet, 5, "New Dominoes"},
    {8, UnlockKind::Extras, 2, "Avatar Extras"},
    {9, UnlockKind::TileSet, 6, "New Dominoes"},
    {11, UnlockKind::Extras, 3, "Avatar Extras"},
    {12, UnlockKind::Location, 4, "New Location"},
}};

// The glasses and hats of each extras tier, by their last value.
inline constexpr std::array<int, 3> kGlassesTierEnds{4, 9, 15};
inline constexpr std::array<int, 3> kHatTierEnds{6, 12, 18};

// Sets 1 and 2 are always open.
bool tileSetOpen(TileSet set, int maxRankEarned);
// Locations 1 and 2 are always open; 5 is never offered.
bool locationOpen(TableLocation location, int maxRankEarned);
// 0 (none) is always open; values past the last tier never are.
bool glassesOpen(int glasses, int maxRankEarned);
bool hatOpen(int hat, int maxRankEarned);
// Whether any glasses or hat is open at all.
bool extrasOpen(int maxRankEarned);

// What reaching this rank opens, as the ranking screen words it; empty when it opens nothing.
std::string_view unlockWord(int rank);

// The last open location: a match with random locations on draws from 1 to it with equal chance.
int highestOpenLocation(int maxRankEarned);

}  // namespace common
