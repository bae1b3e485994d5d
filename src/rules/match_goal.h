#pragma once
// What ends a match, tested after every game: Tavrin and Straight 6, six games won by one seat (in
// Tavrin since the love was last broken); Quick Game, one game won; 500 and 250, that many points of
// one seat. And the Tavrin love: once every seat (in partners, both sides) has a game, it is broken.

#include "common/types.h"
#include "rules/seats.h"

namespace rules {

// A seat's standing in the match: its `wins` and its points (`count_500`).
struct Standing {
  int wins = 0;
  int points = 0;
  constexpr bool operator==(const Standing&) const = default;
};

inline constexpr int kSetGames = 6;
inline constexpr int kQuickGames = 1;

// Games one seat needs (Tavrin, Straight 6, Quick Game) or points (500, 250); 0 for no style.
int matchGoal(common::GameStyle style);
bool countsPoints(common::GameStyle style);

// The one test of the goal: the set's end in the tally and the match's end at the continue button.
bool reachedGoal(common::GameStyle style, const Standing& standing);
bool matchGoalReached(common::GameStyle style, const PerSeat<Standing>& standings);

// Tavrin only: every seat, or in partners each side, has won a game since the love was last broken.
bool loveIsBroken(common::GameStyle style, bool partners, const PerSeat<Standing>& standings);

}  // namespace rules
