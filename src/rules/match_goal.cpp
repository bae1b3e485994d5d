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
  return 0;
}

bool countsPoints(GameStyle style) { return style == GameStyle::FiveHundred || style == GameStyle::TwoFifty; }

bool matchGoalReached(GameStyle style, const PerSeat<Standing>& standings) {
  const int goal = matchGoal(style);
  if (goal == 0) return false;
  return std::any_of(standings.begin(), standings.end(), [&](const Standing& s) {
    return (countsPoints(style) ? s.points : s.wins) >= goal;
  });
}

bool loveIsBroken(GameStyle style, bool partners, const PerSeat<Standing>& standings) {
  if (style != GameStyle::Tavrin) return false;
  const auto hasGame = [&](int seat) {
    return standings[seatIndex(seat)].wins > 0 || (partners && standings[seatIndex(partnerOf(seat))].wins > 0);
  };
  return hasGame(1) && hasGame(2) && hasGame(3) && hasGame(4);
}

}  // namespace rules
