/*
 * Turns a game style into a target number and tests standings against it, by points or by wins as
 * countsPoints decides.
 */
#include "rules/match_goal.h"

#include <algorithm>

namespace rules {

using common::GameStyle;

int matchGoal(GameStyle style) {
  switch (style) {
    case GameStyle::Tavrin:
    case GameStyle::StraightSix: return kSetGames;
    case GameStyle::QuickGame: return kQuickGames;
    case GameStyle::FiveHundred: return 500;
    case GameStyle::TwoFifty: return 250;
    case GameStyle::None: return 0;
  }
  // Reached only by a value outside the listed styles, which is treated like no style.
  return 0;
}

bool countsPoints(GameStyle style) { return style == GameStyle::FiveHundred || style == GameStyle::TwoFifty; }

bool reachedGoal(GameStyle style, const Standing& standing) {
  const int goal = matchGoal(style);
  // Without the test for 0, a match of no style would count as won at once, since 0 wins already
  // reach a goal of 0.
  return goal != 0 && (countsPoints(style) ? standing.points : standing.wins) >= goal;
}

bool matchGoalReached(GameStyle style, const PerSeat<Standing>& standings) {
  return std::any_of(standings.begin(), standings.end(), [&](const Standing& s) { return reachedGoal(style, s); });
}

bool loveIsBroken(GameStyle style, bool partners, const PerSeat<Standing>& standings) {
  if (style != GameStyle::Tavrin) return false;
  const auto hasGame = [&](int seat) {
    // In partners a seat is also covered by its partner's win, so one win on each side is enough
    // to break the love.
    return standings[seatIndex(seat)].wins > 0 || (partners && standings[seatIndex(partnerOf(seat))].wins > 0);
  };
  return hasGame(1) && hasGame(2) && hasGame(3) && hasGame(4);
}

}  // namespace rules
