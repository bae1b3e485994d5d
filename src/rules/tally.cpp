/*
 * Works out everything a finished single-play game changes. A Tallier is built for one call: its
 * constructor counts the pips, then run lets decideOut or decideBlocked name the winners and fill
 * the seat changes. decideMatch follows, since it judges the standings with those changes added,
 * and the announcer's line comes last because it depends on the whole outcome. The steps add to
 * one shared Tally, so run must be called just once per object.
 */
#include "rules/tally.h"

#include <algorithm>
#include <vector>

namespace rules {
namespace {

using common::GameStyle;
using common::MatchWinner;
using common::SetOutcome;

bool keyCountsAsGame(GameStyle style) { return style == GameStyle::Tavrin || style == GameStyle::StraightSix; }

class Tallier {
 public:
  Tallier(const GameEnd& end, std::mt19937_64& random) : end_(end), random_(random) {
    t_.style = end.style;
    t_.outcome.partners = end.partners;
    t_.outcome.key = end.key;
    for (int i = 0; i < kSeatCount; ++i) t_.pipsLeft[i] = pipCount(end.hands[i]);
    // The total takes in all four hands, the winners' own tiles included, and needs every entry of
    // pipsLeft filled first.
    for (const int pips : t_.pipsLeft) t_.pipTotal += pips;
  }

  Tally run() {
    if (const int out = seatOut()) decideOut(out);
    else decideBlocked();
    decideMatch();
    t_.line = chooseAnnouncerLine(t_.outcome);
    return t_;
  }

 private:
  // An empty hand alone decides that a seat went out; 0 sends run to the blocked rules. The lowest
  // such seat is taken.
  int seatOut() const {
    for (int seat = 1; seat <= kSeatCount; ++seat)
      if (end_.hands[seatIndex(seat)].empty()) return seat;
    return 0;
  }

  bool localSide(int seat) const { return sameSide(seat, 1, end_.partners); }

  // The winning seat and its partner win; every other seat shows the losing face.
  void winSide(int seat, bool withKey) {
    for (int s = 1; s <= kSeatCount; ++s) {
      SeatChange& change = t_.seats[seatIndex(s)];
      if (!sameSide(s, seat, end_.partners)) {
        change.face = Face::Losing;
        continue;
      }
      change.face = Face::Winning;
      change.wins += 1;
      // Each winning seat gets the full total, not a share. With 40 pips left and a key, a style
      // that counts points gives 40 + 25 = 65 to both partners.
      change.points += t_.pipTotal;
      if (!withKey) continue;
      if (keyCountsAsGame(end_.style)) change.wins += 1;
      if (countsPoints(end_.style)) change.points += kKeyPoints;
    }
  }

  void localLoses() {
    t_.local.losses += 1;
    t_.character.gamesLost += 1;
  }

  void decideOut(int out) {
    // The seat number is used directly as the enumerator's value, so MatchWinner must keep its
    // seats numbered 1 to 4.
    t_.nextLead = static_cast<MatchWinner>(out);
    winSide(out, end_.key);
    if (!localSide(out)) {
      localLoses();
      t_.outcome.cls = GameClass::Lost;
      return;
    }
    t_.outcome.cls = GameClass::Won;
    t_.outcome.byPartner = out != 1;
    t_.character.wins += 1;
    t_.character.score += rank_points::kGameWon;
    if (!end_.key) return;
    t_.local.keyWins += 1;
    t_.character.keyWins += 1;
    t_.character.score += rank_points::kKey;
    // A local key win in Tavrin or StraightSix thus earns 4 + 2 + 4 = 10 rank points and two
    // character wins; in other styles it earns 6 and one.
    if (keyCountsAsGame(end_.style)) {
      t_.character.wins += 1;
      t_.character.score += rank_points::kKeyAsGame;
    }
  }

  void localBlockWin() {
    t_.outcome.cls = GameClass::BlockedWin;
    t_.local.blockWins += 1;
    t_.character.wins += 1;
    t_.character.blockWins += 1;
    t_.character.score += rank_points::kGameWon + rank_points::kBlockWon;
  }

  void decideBlocked() {
    // Counted before the winner is known, so seat 1 is credited with the block even when it loses
    // or ties.
    if (end_.turn == 1) {
      t_.local.blocks += 1;
      t_.character.blocks += 1;
    }
    const int lowest = *std::min_element(t_.pipsLeft.begin(), t_.pipsLeft.end());
    std::vector<int> lowSeats;
    for (int seat = 1; seat <= kSeatCount; ++seat)
      if (t_.pipsLeft[seatIndex(seat)] == lowest) lowSeats.push_back(seat);

    if (lowSeats.size() == 1) {
      blockedWonBy(lowSeats.front(), lowSeats.front());
      return;
    }
    // A shared lowest count is won only by one whole side in partners; the leader is drawn between them.
    if (end_.partners && lowSeats.size() == 2 && partnerOf(lowSeats[0]) == lowSeats[1]) {
      // The draw settles only who leads next. With pips 12, 5, 20, 5 in partners, seats 2 and 4
      // share the lowest count and both win whichever is drawn. lowSeats is in rising order, so
      // testing the first seat's partner is enough.
      const int leader = lowSeats[std::uniform_int_distribution<int>(0, 1)(random_)];
      blockedWonBy(lowSeats.front(), leader);
      return;
    }
    t_.outcome.cls = GameClass::BlockedTie;
    t_.nextLead = MatchWinner::DoubleSixRestart;
  }

  void blockedWonBy(int seat, int leader) {
    t_.nextLead = static_cast<MatchWinner>(leader);
    winSide(seat, false);
    if (localSide(seat)) {
      localBlockWin();
    } else {
      localLoses();
      t_.outcome.cls = GameClass::BlockedLoss;
    }
  }

  // Meaningful only once winSide has run or a tie is settled; before that it merely gives back the
  // old standings.
  Standing after(int seat) const {
    const Standing& before = end_.standings[seatIndex(seat)];
    const SeatChange& change = t_.seats[seatIndex(seat)];
    return {before.wins + change.wins, before.points + change.points};
  }

  void decideMatch() {
    switch (end_.style) {
      case GameStyle::TwoFifty: decideTarget(t_.character.wins250, t_.character.lost250); break;
      case GameStyle::FiveHundred: decideTarget(t_.character.wins500, t_.character.lost500); break;
      case GameStyle::Tavrin:
      case GameStyle::StraightSix: decideSet(); break;
      case GameStyle::QuickGame:
      case GameStyle::None: break;
    }
  }

  // won and lost refer to the character's counters for the style in play. The first seat at the
  // goal ends the search, so two partners who arrive together count as one win or one loss.
  void decideTarget(int& won, int& lost) {
    for (int seat = 1; seat <= kSeatCount; ++seat) {
      if (!reachedGoal(end_.style, after(seat))) continue;
      if (localSide(seat)) {
        won += 1;
        t_.character.score += rank_points::kTargetWon;
        t_.outcome.target = SetOutcome::Won;
      } else {
        lost += 1;
        t_.outcome.target = SetOutcome::Lost;
      }
      return;
    }
  }

  void decideSet() {
    if (reachedGoal(end_.style, after(1))) {
      t_.outcome.set = SetOutcome::Won;
      t_.character.setWins += 1;
      t_.character.score += rank_points::kSetWon;
      int loves = 0;
      // Without partners, three opponents still at 0 wins make loves 3, worth 10 + 3 * 6 = 28 rank
      // points with the set. In partners seat 3 is skipped, so 2 is the most.
      for (int seat = 2; seat <= kSeatCount; ++seat)
        if (!localSide(seat) && after(seat).wins == 0) ++loves;
      t_.character.loveGiven += loves;
      t_.character.score += loves * rank_points::kLoveGiven;
      t_.local.lovesGiven = loves;
      t_.outcome.love = loves > 0;
      return;
    }
    for (int seat = 2; seat <= kSeatCount; ++seat) {
      if (!reachedGoal(end_.style, after(seat))) continue;
      t_.outcome.set = SetOutcome::Lost;
      t_.character.setsLost += 1;
      if (after(1).wins == 0) {
        t_.character.loveRecieved += 1;
        t_.local.loveReceived = 1;
        t_.outcome.love = true;
      }
      return;
    }
  }

  // Both references belong to the caller of tallyGame and must outlive this object, which exists
  // only for that call.
  const GameEnd& end_;
  std::mt19937_64& random_;
  Tally t_;
};

}  // namespace

Tally tallyGame(const GameEnd& end, std::mt19937_64& random) { return Tallier(end, random).run(); }

}  // namespace rules
