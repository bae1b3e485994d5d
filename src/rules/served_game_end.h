#pragma once
// A game end that the game server decided, as an online client applies it to its table: the server
// names the winning seat (or a tie), whether the winning tile was a key and, in 500 and 250, the
// points won; the client moves its seats' match counters on, decides the set or the target with the
// thresholds of single play, and picks the announcer's line, all from the local side (seat 1, and
// seat 3 with it in partners). Unlike the single-play tally every seat counts its losses, the seat on
// turn when the line blocked counts the block, and nothing of the character changes here: the server
// keeps the statistics.
//
//   ServedGameEnd end{style, partners, winnerSeat, key, points, blocked, seatOnTurn, standings};
//   const ServedTally t = tallyServedGame(end);

#include <optional>

#include "common/types.h"
#include "rules/announcer_choice.h"
#include "rules/match_goal.h"
#include "rules/seats.h"
#include "rules/tally.h"

namespace rules {

struct ServedGameEnd {
  common::GameStyle style = common::GameStyle::QuickGame;
  bool partners = false;
  int winner = 0;      // the winning seat 1 to 4; 0 for a tie (blocked only) or a winner no seat has
  bool tie = false;    // a blocked game that nobody won
  bool key = false;    // a won game only
  int points = 0;      // 500 and 250 only
  bool blocked = false;
  int seatOnTurn = 0;  // the seat whose play blocked the line, 0 for none
  PerSeat<Standing> standings{};  // `wins` and `count_500` before this game
};

struct ServedSeatChange {
  int wins = 0, losses = 0, points = 0, blocks = 0, blockWins = 0;
  Face face = Face::None;
  constexpr bool operator==(const ServedSeatChange&) const = default;
};

struct ServedTally {
  PerSeat<ServedSeatChange> seats{};
  int localKeyWins = 0;             // seat 1's `key_wins`
  std::optional<int> lovesGiven;    // seat 1's `lGiven`, set by the game that wins a set
  std::optional<int> loveReceived;  // seat 1's `lRecieved`, 1 when the set is lost without a game
  GameOutcome outcome;
  AnnouncerLine line = AnnouncerLine::BlockGame;
  bool counted = false;  // false when the winner named no seat and no tie: nothing changes

  common::SetOutcome setOver() const { return outcome.set; }
  common::SetOutcome over500(common::GameStyle style) const {
    return style == common::GameStyle::FiveHundred ? outcome.target : common::SetOutcome::NotOver;
  }
  common::SetOutcome over250(common::GameStyle style) const {
    return style == common::GameStyle::TwoFifty ? outcome.target : common::SetOutcome::NotOver;
  }
};

ServedTally tallyServedGame(const ServedGameEnd& end);

}  // namespace rules
