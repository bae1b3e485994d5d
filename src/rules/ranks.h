#pragma once
// Ranks: twelve titles, and the points within each rank at which a character moves up to the next.
// The one place the thresholds live; the tally, the ranking screen and the rules screen read them here.

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace rules {

struct RankRow {
  int rank;
  std::string_view title;
  std::optional<int> pointsForNext;  // none at the top rank
};

inline constexpr int kTopRank = 12;        // the highest rank single play reaches
inline constexpr int kTopOnlineRank = 14;  // the server can promote past the titled ranks

inline constexpr std::array<RankRow, kTopRank> RankTable{{
    {1, "Wutless", 30},
    {2, "Dishwasher", 50},
    {3, "Amateur", 82},
    {4, "Part-Time Lover", 135},
    {5, "Talawah", 223},
    {6, "Shotta", 367},
    {7, "Hotsteppa", 605},
    {8, "Champion", 998},
    {9, "General", 1648},
    {10, "Warlord", 2720},
    {11, "Don", 4487},
    {12, "Conquering Lion", std::nullopt},
}};

// The ranks past the top that only the game server gives. Their titles have two words, so that no
// character name is refused for them.
inline constexpr std::array<std::string_view, kTopOnlineRank - kTopRank> OnlineRankTitles{"Elder Lion",
                                                                                          "Living Legend"};

// The scores at which the game server moves a character on past the top rank: rank 12 is left at
// 7400 points for 13, and 13 at 12200 for 14, the last. They carry on the table's growth: each rank
// asks about 1.65 times the points of the one before.
inline constexpr std::array<int, kTopOnlineRank - kTopRank> OnlinePointsForNext{7400, 12200};

// The title of a rank, online ranks included; empty for anything outside the tables.
std::string_view rankTitle(int rank);
// The score at which the rank is left for the next; none at the top and outside the table.
std::optional<int> pointsForNextRank(int rank);

// The rank-title fields of whoever shows a character.
struct RankTitleFields {
  std::string newRank;   // the title of the rank
  std::string nextRank;  // the title of the next rank
  int ptsNeeded = 0;     // points still needed for it
};

// Sets the fields for ranks 1 to 11; for the top rank and the online ranks past it only `newRank`; for
// any other rank nothing.
// `ptsNeeded` is never below 0.
void script_rankTitle(int rank, int score, RankTitleFields& fields);

struct RankAndScore {
  int rank;
  int score;
  bool operator==(const RankAndScore&) const = default;
};

// After a game's points are added: a character whose score has reached its rank's threshold moves up
// one rank and keeps the points above it. At most one rank a game, never past the top rank.
RankAndScore promoteAfterGame(RankAndScore character);
// The same for a game played online, which goes on past the top rank by OnlinePointsForNext up to
// kTopOnlineRank.
RankAndScore promoteAfterOnlineGame(RankAndScore character);

}  // namespace rules
