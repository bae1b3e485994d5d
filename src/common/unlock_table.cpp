/*
 * Decides what a highest rank opens by searching UnlockTable. Glasses and hats are first turned
 * into a tier, then looked up like the other kinds. Apart from the values let through before the
 * search, one without a row stays closed at every rank.
 */
#include "common/unlock_table.h"

#include <algorithm>
#include <span>

namespace common {

namespace {

bool rowOpen(UnlockKind kind, int value, int maxRankEarned) {
  return std::any_of(UnlockTable.begin(), UnlockTable.end(), [&](const UnlockRow& r) {
    return r.kind == kind && r.value == value && maxRankEarned >= r.highestRank;
  });
}

// The tier (1 to 3) that holds an extra, by the tiers' last values; 0 for none, past the end for too high.
int tierOf(int value, std::span<const int> tierEnds) {
  // With ends 4, 9 and 15, value 7 gives tier 2, and 16 gives tier 4, which has no row.
  int tier = 1;
  for (const int end : tierEnds) {
    if (value <= end) return tier;
    ++tier;
  }
  return tier;
}

bool extraOpen(int value, std::span<const int> tierEnds, int maxRankEarned) {
  if (value == 0) return true;
  // Without this, a negative value would count as tier 1.
  if (value < 0) return false;
  return rowOpen(UnlockKind::Extras, tierOf(value, tierEnds), maxRankEarned);
}

}  // namespace

bool tileSetOpen(TileSet set, int maxRankEarned) {
  const int n = static_cast<int>(set);
  return n == 1 || n == 2 || rowOpen(UnlockKind::TileSet, n, maxRankEarned);
}

bool locationOpen(TableLocation location, int maxRankEarned) {
  const int n = static_cast<int>(location);
  return n == 1 || n == 2 || rowOpen(UnlockKind::Location, n, maxRankEarned);
}

bool glassesOpen(int glasses, int maxRankEarned) { return extraOpen(glasses, kGlassesTierEnds, maxRankEarned); }
bool hatOpen(int hat, int maxRankEarned) { return extraOpen(hat, kHatTierEnds, maxRankEarned); }
// Testing tier 1 is enough because it opens at the lowest rank of the three.
bool extrasOpen(int maxRankEarned) { return rowOpen(UnlockKind::Extras, 1, maxRankEarned); }

std::string_view unlockWord(int rank) {
  // Matches the exact rank: 8 gives "Avatar Extras", 10 gives nothing.
  const auto it =
      std::find_if(UnlockTable.begin(), UnlockTable.end(), [&](const UnlockRow& r) { return r.highestRank == rank; });
  return it == UnlockTable.end() ? std::string_view{} : it->word;
}

int highestOpenLocation(int maxRankEarned) {
  int open = 0;
  // Keeps the last open number, so rank 6 gives 3. Locations must open in ascending order, or a
  // draw from 1 to the result could include a closed one.
  for (int n = 1; n <= 4; ++n)
    if (locationOpen(static_cast<TableLocation>(n), maxRankEarned)) open = n;
  return open;
}

}  // namespace common
