/*
 * Looks up titles and thresholds by rank and applies promotions. Ranks 1 to kTopRank come from
 * RankTable, and the ranks above it from two shorter arrays indexed from kTopRank. Single and
 * online promotion differ only in the threshold they hand to promotedPast.
 */
#include "rules/ranks.h"

#include <algorithm>

namespace rules {

namespace {
const RankRow* row(int rank) {
  // Ranks count from 1 and the array from 0. Callers must handle the null given for a rank outside
  // the table.
  return rank >= 1 && rank <= kTopRank ? &RankTable[static_cast<std::size_t>(rank - 1)] : nullptr;
}
}  // namespace

std::string_view rankTitle(int rank) {
  // Rank 13 reads entry 0 and rank 14 entry 1.
  if (rank > kTopRank && rank <= kTopOnlineRank) return OnlineRankTitles[static_cast<std::size_t>(rank - kTopRank - 1)];
  const RankRow* r = row(rank);
  return r ? r->title : std::string_view{};
}

std::optional<int> pointsForNextRank(int rank) {
  const RankRow* r = row(rank);
  return r ? r->pointsForNext : std::nullopt;
}

void script_rankTitle(int rank, int score, RankTitleFields& fields) {
  const RankRow* r = row(rank);
  if (!r) {
    fields.newRank = rankTitle(rank);
    return;
  }
  fields.newRank = r->title;
  // Returning early leaves `nextRank` and `ptsNeeded` as the caller had them; they are not
  // cleared.
  if (!r->pointsForNext) return;
  fields.nextRank = rankTitle(rank + 1);
  // A score already past the mark (promotions come one a game) needs nothing more, not a negative amount.
  fields.ptsNeeded = std::max(*r->pointsForNext - score, 0);
}

namespace {
RankAndScore promotedPast(RankAndScore character, std::optional<int> threshold) {
  if (!threshold || character.score < *threshold) return character;
  // Rank 1 with 34 points passes its 30 and becomes rank 2 with 4. With 90 it becomes rank 2 with
  // 60, and although that is past 50 it waits for the next call.
  return {character.rank + 1, character.score - *threshold};
}
}  // namespace

RankAndScore promoteAfterGame(RankAndScore character) {
  return promotedPast(character, pointsForNextRank(character.rank));
}

RankAndScore promoteAfterOnlineGame(RankAndScore character) {
  // Rank 12 has no threshold in the table, so it must be caught here to use 7400. Rank 14 falls
  // through to the table lookup, finds none and stays put.
  const bool pastTheTable = character.rank >= kTopRank && character.rank < kTopOnlineRank;
  return promotedPast(character, pastTheTable
                                     ? std::optional(OnlinePointsForNext[static_cast<std::size_t>(character.rank - kTopRank)])
                                     : pointsForNextRank(character.rank));
}

}  // namespace rules
