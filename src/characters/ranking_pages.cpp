/*
 * Builds the rows of the ranking screen's pages as plain data, without drawing: rankingPage picks
 * the page by its number, and the caller draws each row at the y stored in it. The first page uses
 * fixed coordinates and leaves out rows that do not apply, while the other three take their place
 * from the frame and always have the same rows.
 */
#include "characters/ranking_pages.h"

#include "common/unlock_table.h"
#include "shell/text_helpers.h"

namespace characters {
namespace {

constexpr double kRowStep = 35;
constexpr double kFirstPageLabelRight = 452, kFirstPageTop = 314;
constexpr double kNextRankGap = 50;
constexpr double kStatsLabelRight = 0.60;           // of the backdrop's width
// Of its height. The last page has five rows: it starts higher than the others, so that its last row
// stays clear of the highest-rank line below the pages.
constexpr double kStatsTop = 0.38, kLastTop = 0.30;

std::string number(int value) { return shell::script_numFormat(value); }

RankingPage firstPage(const LoadedCopies& shown, int maxRankEarned) {
  RankingPage page{kFirstPageLabelRight, {}};
  double y = kFirstPageTop;
  // Each added row moves `y` on by one step, so the order of the calls is the order on screen.
  auto add = [&](std::string label, std::string value) {
    page.rows.push_back({std::move(label), std::move(value), y});
    y += kRowStep;
  };
  add("Rank " + std::to_string(shown.rank_) + ":", shown.newRank);
  add("Current Points:", number(shown.score_));
  // The first two rows lie at 314 and 349; the gap then moves the next pair from 384 to 434 and
  // 469, and an unlock row to 504. At the top rank the page ends after two rows.
  if (shown.rank_ < rules::kTopRank) {
    y += kNextRankGap;
    add("Next Rank:", shown.nextRank);
    add("Points needed:", number(shown.ptsNeeded));
  }
  if (const std::string unlocks = unlockLine(shown.rank_, maxRankEarned); !unlocks.empty()) add("Unlocks:", unlocks);
  return page;
}

struct StatLine {
  const char* label;
  // A pointer to member, so one loop can read a different count for each line from the same
  // character.
  int LoadedCopies::*value;
};

RankingPage statsPage(std::initializer_list<StatLine> lines, const LoadedCopies& shown, const PageFrame& frame,
                      double topShare) {
  RankingPage page{frame.left + kStatsLabelRight * frame.width, {}};
  // With a frame at top 0 and 600 high, a share of 0.38 puts the rows at 228, 263, 298 and 333.
  double y = frame.top + topShare * frame.height;
  for (const StatLine& line : lines) {
    page.rows.push_back({line.label, number(shown.*line.value), y});
    y += kRowStep;
  }
  return page;
}

}  // namespace

std::string unlockLine(int rank, int maxRankEarned) {
  // Names the next rank's unlock only while that rank has not been reached before: at rank 5 with
  // a highest of 5 it asks for rank 6, with a highest of 6 it returns nothing.
  if (rank < 1 || rank >= rules::kTopRank || maxRankEarned >= rank + 1) return {};
  return std::string(common::unlockWord(rank + 1));
}

RankingPage rankingPage(int page, const LoadedCopies& shown, int maxRankEarned, const PageFrame& frame) {
  switch (page) {
    case 1:
      return firstPage(shown, maxRankEarned);
    case 2:
      return statsPage({{"Games Won: ", &LoadedCopies::wins_},
                        {"Games Lost: ", &LoadedCopies::gamesLost_},
                        {"Sets Won: ", &LoadedCopies::setWins_},
                        {"Sets Lost: ", &LoadedCopies::setsLost_}},
                       shown, frame, kStatsTop);
    case 3:
      return statsPage({{"250 Won: ", &LoadedCopies::wins250_},
                        {"250 Lost: ", &LoadedCopies::lost250_},
                        {"500 Won: ", &LoadedCopies::wins500_},
                        {"500 Lost: ", &LoadedCopies::lost500_}},
                       shown, frame, kStatsTop);
    case 4:
      return statsPage({{"Key Wins: ", &LoadedCopies::keyWins_},
                        {"Blocks: ", &LoadedCopies::blocks_},
                        {"Block Wins: ", &LoadedCopies::blockWins_},
                        {"Loves Given: ", &LoadedCopies::loveGiven_},
                        {"Loves Taken: ", &LoadedCopies::loveRecieved_}},
                       shown, frame, kLastTop);
    default:
      // An unknown page number gives a page without rows, so nothing is drawn for it.
      return {};
  }
}

}  // namespace characters
