#pragma once
// What each page of the ranking screen says: its rows of label and value, and where they stand. Kept
// apart from the drawing so the lines a character gets can be read without drawing anything.

#include <string>
#include <vector>

#include "characters/char_loader.h"

namespace characters {

inline constexpr int kRankingPages = 4;

struct RankingRow {
  std::string label;  // right-aligned at the page's label edge
  std::string value;  // left-aligned just after it
  double y = 0;
};

struct RankingPage {
  double labelRight = 0;
  std::vector<RankingRow> rows;
};

// The area the pages lay themselves out on: the menu backdrop.
struct PageFrame {
  double left = 0, top = 0, width = 0, height = 0;
};

// The rows of page 1 to 4 for the character `shown`; any other page has none.
RankingPage rankingPage(int page, const LoadedCopies& shown, int maxRankEarned, const PageFrame& frame);

// What the character's next rank opens, as page 1 words it; empty when the line does not show: the next
// rank opens nothing, or the highest rank earned has already opened it.
std::string unlockLine(int rank, int maxRankEarned);

}  // namespace characters
