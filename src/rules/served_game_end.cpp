/*
 * Turns a game end decided by the server into counter changes for the four seats, the outcome and
 * the announcer's line. tallyServedGame turns away an end that names neither a winning seat nor a
 * blocked tie, then applyWinner fills in the seat changes. Only after that can decideSet or
 * decideTarget judge the match, because both read the standings with those changes added. The line
 * is chosen last, from the finished outcome.
 */
#include "rules/served_game_end.h"

namespace rules {
namespace {

using common::GameStyle;
using common::SetOutcome;

bool keyCountsAsGame(GameStyle style) { return style == GameStyle::Tavrin || style == GameStyle::StraightSix; }

Standing after(const ServedGameEnd& end, const ServedTally& t, int seat) {
  const Standing& before = end.standings[seatIndex(seat)];
  const ServedSeatChange& change = t.seats[seatIndex(seat)];
  return {before.wins + change.wins, before.points + change.points};
}

void applyWinner(const ServedGameEnd& end, ServedTally& t) {
  const bool keyAsGame = end.key && !end.blocked && keyCountsAsGame(end.style);
  for (int seat = 1; seat <= kSeatCount; ++seat) {
    ServedSeatChange& change = t.seats[seatIndex(seat)];
    if (!sameSide(seat, end.winner, end.partners)) {
      change.losses += 1;
      change.face = Face::Losing;
      continue;
    }
    // With a key in Tavrin, a win by seat 2 in partners gives seats 2 and 4 two wins each, and
    // seats 1 and 3 one loss each.
    change.wins += keyAsGame ? 2 : 1;
    change.points += end.points;
    change.face = Face::Winning;
    if (end.blocked) change.blockWins += 1;
  }
  const bool localWon = sameSide(end.winner, 1, end.partners);
  if (end.key && !end.blocked && localWon) t.localKeyWins = 1;
  if (end.blocked) t.outcome.cls = localWon ? GameClass::BlockedWin : GameClass::BlockedLoss;
  else t.outcome.cls = localWon ? GameClass::Won : GameClass::Lost;
  t.outcome.byPartner = localWon && end.winner == 3;
}

void decideSet(const ServedGameEnd& end, ServedTally& t) {
  bool anyAtGoal = false;
  for (int seat = 1; seat <= kSeatCount; ++seat) anyAtGoal = anyAtGoal || reachedGoal(end.style, after(end, t, seat));
  if (!anyAtGoal) return;
  // Some seat has reached the goal here, so a local seat still without a win has lost the set with
  // love.
  if (after(end, t, 1).wins == 0) {
    t.loveReceived = 1;
    t.outcome.set = SetOutcome::Lost;
    t.outcome.love = true;
  } else if (reachedGoal(end.style, after(end, t, 1))) {
    int loves = 0;
    for (int seat = 2; seat <= kSeatCount; ++seat)
      if (!sameSide(seat, 1, end.partners) && after(end, t, seat).wins == 0) ++loves;
    t.lovesGiven = loves;
    t.outcome.set = SetOutcome::Won;
    t.outcome.love = loves > 0;
  } else {
    t.outcome.set = SetOutcome::Lost;
  }
}

void decideTarget(const ServedGameEnd& end, ServedTally& t) {
  bool anyAtGoal = false;
  for (int seat = 1; seat <= kSeatCount; ++seat) anyAtGoal = anyAtGoal || reachedGoal(end.style, after(end, t, seat));
  if (!anyAtGoal) return;
  // Either partner's points at the goal win the target for the local side, and this is asked
  // before the other side is considered.
  const bool localAtGoal = reachedGoal(end.style, after(end, t, 1)) ||
                           (end.partners && reachedGoal(end.style, after(end, t, partnerOf(1))));
  t.outcome.target = localAtGoal ? SetOutcome::Won : SetOutcome::Lost;
}

}  // namespace

ServedTally tallyServedGame(const ServedGameEnd& end) {
  ServedTally t;
  t.outcome.partners = end.partners;
  t.outcome.key = end.key && !end.blocked;
  const bool seatWon = end.winner >= 1 && end.winner <= kSeatCount && !end.tie;
  // Returning here leaves counted false and the seats unchanged, though partners and key are
  // already filled in.
  if (!seatWon && !(end.blocked && end.tie)) return t;
  t.counted = true;
  // Stands before the winner is applied, so a tie counts its block too; the range test keeps seat
  // 0 from indexing before the array.
  if (end.blocked && end.seatOnTurn >= 1 && end.seatOnTurn <= kSeatCount) t.seats[seatIndex(end.seatOnTurn)].blocks += 1;
  if (seatWon) {
    applyWinner(end, t);
  } else {
    t.outcome.cls = GameClass::BlockedTie;
  }
  switch (end.style) {
    case GameStyle::Tavrin:
    case GameStyle::StraightSix: decideSet(end, t); break;
    case GameStyle::FiveHundred:
    case GameStyle::TwoFifty: decideTarget(end, t); break;
    case GameStyle::QuickGame:
    case GameStyle::None: break;
  }
  t.line = chooseAnnouncerLine(t.outcome);
  return t;
}

}  // namespace rules
