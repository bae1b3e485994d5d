/*
 * Runs one match of four seats as a state machine: opening or lead, then moves that each wait
 * until the others have shown them, then the game's end and the next deal. Client messages and
 * tick() drive it, and each call returns a MatchStep with what to send, whom to fault and what to
 * store. Rules and scoring come from the rules functions; this code keeps phase, deadline and
 * acknowledgements in step. Seats are numbered from 1 and arrays from 0, with seat 0 meaning none.
 */
#include "server/core/match.h"

#include <sodium.h>

#include <algorithm>

#include "rules/block.h"
#include "rules/ranks.h"
#include "rules/tally.h"

namespace server {
namespace {

// Seat 3 travels as 333, and nextDeal() divides by the same step to get the seat back.
constexpr int kSeatCodeStep = 111;

int seatCode(int seat) { return kSeatCodeStep * seat; }

template <class T>
void moveAppend(std::vector<T>& to, std::vector<T>& from) {
  to.insert(to.end(), std::make_move_iterator(from.begin()), std::make_move_iterator(from.end()));
}

// The same game end as the given seat sees it, that seat in the place of seat 1: the tally is made from
// the local side, so this gives each character its own statistics and points.
rules::GameEnd fromSideOf(const rules::GameEnd& end, int seat) {
  rules::GameEnd own = end;
  for (int k = 0; k < rules::kSeatCount; ++k) {
    // For seat 3 the places 0, 1, 2, 3 are filled from indexes 2, 3, 0, 1.
    const int from = (k + seat - 1) % rules::kSeatCount;
    own.hands[k] = end.hands[from];
    own.standings[k] = end.standings[from];
  }
  // Turns the seat number by the same amount: seen from seat 3, turn 1 becomes (1 - 3 + 4) % 4 + 1
  // = 3. Adding the seat count keeps the left side of % from going negative.
  own.turn = (end.turn - seat + rules::kSeatCount) % rules::kSeatCount + 1;
  return own;
}

std::mt19937_64 seededGenerator() {
  std::mt19937_64 generator;
  // Two 32-bit draws make a 64-bit seed; the cast has to come before the shift, which would
  // otherwise be too wide for the type.
  generator.seed(randombytes_random() | (std::uint64_t(randombytes_random()) << 32));
  return generator;
}

}  // namespace

// Later sends go after earlier ones, so clients get them in order. An offender already noted stays
// unless the added step names one.
void MatchStep::append(MatchStep&& more) {
  moveAppend(sends, more.sends);
  if (more.offender) offender = more.offender, offence = std::move(more.offence);
  moveAppend(inactive, more.inactive);
  moveAppend(results, more.results);
  moveAppend(promoted, more.promoted);
}

// deal_ is made by calling dealer_, and members are initialised in the order they are declared, so
// dealer_ must be declared first.
Match::Match(common::GameStyle style, bool partners, std::array<MatchSeat, 4> seats, MatchSettings settings,
             Dealer dealer, Clock::time_point now)
    : style_(style),
      partners_(partners),
      seats_(std::move(seats)),
      settings_(settings),
      dealer_(std::move(dealer)),
      random_(seededGenerator()),
      deal_(dealer_()) {
  openWithDoubleSix(now, settings_.openingLimit);
}

int Match::seatOf(SessionId session) const {
  for (int k = 0; k < rules::kSeatCount; ++k)
    if (seats_[k].session == session) return k + 1;
  // 0 tells callers that the session has no seat here, and they ignore its message.
  return 0;
}

void Match::toAll(MatchStep& step, const protocol::ServerMessage& message) const {
  for (const MatchSeat& seat : seats_) step.sends.push_back({seat.session, message});
}

void Match::toOthers(MatchStep& step, int seat, const protocol::ServerMessage& message) const {
  for (int k = 0; k < rules::kSeatCount; ++k)
    if (k + 1 != seat) step.sends.push_back({seats_[k].session, message});
}

// Only reports: the game, phase and deadline stay as they were, and what happens to the offender
// is up to the caller.
MatchStep Match::offence(int seat, std::string why) {
  MatchStep step;
  step.offender = seats_[rules::seatIndex(seat)].session;
  step.offence = std::move(why);
  return step;
}

// Starts a new round of acknowledgements. With except 0 all seats are waited for; otherwise that
// seat counts as having shown its own move.
void Match::awaitShown(int except, Clock::time_point now, Clock::duration limit) {
  shown_.fill(false);
  if (except != 0) shown_[rules::seatIndex(except)] = true;
  deadline_ = now + limit;
}

// The server lays the double six for its holder; every seat shows it landing before anyone plays.
void Match::openWithDoubleSix(Clock::time_point now, Clock::duration limit) {
  game_ = rules::openWithDoubleSix(deal_);
  phase_ = Phase::Opening;
  toldSix_.fill(false);
  awaitShown(0, now, limit);
}

MatchStep Match::doubleSix(SessionId from, const protocol::MsgDoubleSix& message, Clock::time_point now) {
  const int seat = seatOf(from);
  if (seat == 0 || phase_ != Phase::Opening) return {};
  const bool holds = rules::seatHoldingDoubleSix(deal_) == seat;
  // Each seat must state truthfully whether it holds the tile, so a seat without it has to send 0.
  if (message.tile != rules::kDoubleSix || message.holds != (holds ? 1 : 0))
    return offence(seat, "told the double six wrongly");
  toldSix_[rules::seatIndex(seat)] = true;
  // The telling and the acknowledgement may arrive in either order, so both handlers try to move
  // on.
  return afterShown(now);
}

MatchStep Match::moveShown(SessionId from, Clock::time_point now) {
  const int seat = seatOf(from);
  // An acknowledgement nobody waits for (a second one, or one sent late) changes nothing.
  if (seat == 0 || (phase_ != Phase::Opening && phase_ != Phase::Showing)) return {};
  shown_[rules::seatIndex(seat)] = true;
  return afterShown(now);
}

MatchStep Match::play(SessionId from, const protocol::MsgPlayTile& message, Clock::time_point now) {
  const int seat = seatOf(from);
  if (seat == 0) return {};
  if ((phase_ != Phase::Lead && phase_ != Phase::Turn) || seat != game_.turn) return offence(seat, "played out of turn");
  // Checked before the cast below, so only 0 or 1 becomes an End.
  if (message.end > 1) return offence(seat, "played to no end");
  const rules::MoveResult result = rules::applyMove(game_, seat, {message.tile, rules::End(message.end)});
  // game_ is replaced only further down, so a refused move leaves the position untouched.
  if (result.error != rules::PlayError::None) return offence(seat, std::string("played: ") + rules::describe(result.error));
  MatchStep step;
  // The phase picks the message, so it has to be read before it changes to Showing.
  if (phase_ == Phase::Lead)
    toOthers(step, seat, protocol::StatusPosePlayed{message.tile, 0, 0});
  else
    toOthers(step, seat, protocol::StatusTilePlayed{message.tile, message.end, 0});
  game_ = result.state;
  phase_ = Phase::Showing;
  awaitShown(seat, now, settings_.acknowledgeLimit);
  return step;
}

MatchStep Match::pass(SessionId from, Clock::time_point now) {
  const int seat = seatOf(from);
  if (seat == 0) return {};
  if ((phase_ != Phase::Lead && phase_ != Phase::Turn) || seat != game_.turn) return offence(seat, "passed out of turn");
  const rules::MoveResult result = rules::applyPass(game_, seat);
  if (result.error != rules::PlayError::None) return offence(seat, std::string("passed: ") + rules::describe(result.error));
  MatchStep step;
  toOthers(step, seat, protocol::StatusPassed{});
  game_ = result.state;
  phase_ = Phase::Showing;
  awaitShown(seat, now, settings_.acknowledgeLimit);
  return step;
}

MatchStep Match::afterShown(Clock::time_point now) {
  // Until the last seat has shown the move the step is empty and the deadline set with the move
  // keeps running.
  if (!std::all_of(shown_.begin(), shown_.end(), [](bool shown) { return shown; })) return {};
  if (phase_ == Phase::Opening && !std::all_of(toldSix_.begin(), toldSix_.end(), [](bool told) { return told; }))
    return {};
  // Asked only now, so the result goes out after every seat has shown the final move.
  if (rules::isOver(game_)) return endGame(now);
  return giveTurn(now);
}

MatchStep Match::giveTurn(Clock::time_point now) {
  phase_ = Phase::Turn;
  deadline_ = now + settings_.moveLimit;
  MatchStep step;
  toAll(step, protocol::StatusTurn{seatCode(game_.turn)});
  return step;
}

MatchStep Match::endGame(Clock::time_point now) {
  rules::GameEnd end;
  end.hands = game_.hands;
  // These are the standings before this game; the tally's wins and points are added below.
  end.standings = standings_;
  end.style = style_;
  end.partners = partners_;
  end.key = game_.key;
  end.turn = game_.turn;
  end.blocked = rules::isBlocked(game_.line);
  const rules::Tally tally = rules::tallyGame(end, random_);

  MatchStep step;
  const int out = rules::seatOut(game_);
  const bool points = protocol::scoresPoints(style_);
  // The seat that went out, or the one that won the blocked game (drawn between two partners sharing the
  // lowest count); none after a tie. It leads the next game.
  const int leader = tally.nextLead == common::MatchWinner::DoubleSixRestart ? 0 : static_cast<int>(tally.nextLead);
  // No seat out means the game was blocked. The two cases use different messages, and points are
  // filled in only for styles that score them.
  if (out != 0) {
    protocol::StatusGameWon won{seatCode(out), std::uint8_t(game_.key ? 1 : 0), std::nullopt};
    if (points) won.points = tally.seats[rules::seatIndex(out)].points;
    toAll(step, won);
  } else {
    protocol::StatusGameBlocked blocked{leader != 0 ? seatCode(leader) : common::turn_code::kTie, std::nullopt, std::nullopt};
    if (points) {
      blocked.points = leader != 0 ? tally.seats[rules::seatIndex(leader)].points : 0;
      blocked.key = 0;
    }
    toAll(step, blocked);
  }

  for (int seat = 1; seat <= rules::kSeatCount; ++seat) {
    rules::Standing& standing = standings_[rules::seatIndex(seat)];
    standing.wins += tally.seats[rules::seatIndex(seat)].wins;
    standing.points += tally.seats[rules::seatIndex(seat)].points;
    const MatchSeat& player = seats_[rules::seatIndex(seat)];
    // Character changes come from a tally made from this seat's side, while the match standings
    // above use the shared one.
    const rules::CharacterChange added = rules::tallyGame(fromSideOf(end, seat), random_).character;
    // Worked out from the rank and score held in the seat, which are not changed here; stored()
    // does that.
    const rules::RankAndScore after =
        rules::promoteAfterOnlineGame({player.character.rank, player.character.score + added.score});
    step.results.push_back({player.account, player.name, added, after});
    if (after.rank > player.character.rank) step.promoted.push_back(player.session);
  }

  // An online quick game is one game, whatever its outcome.
  if (style_ == common::GameStyle::QuickGame || rules::matchGoalReached(style_, standings_)) {
    // No deadline is set, since tick() does nothing in this phase.
    phase_ = Phase::Over;
    return step;
  }
  if (rules::loveIsBroken(style_, partners_, standings_)) {
    // Only the wins go back to zero; the points stay.
    for (rules::Standing& standing : standings_) standing.wins = 0;
    nextTurnCode_ = common::turn_code::kLoveBroken;
  } else {
    nextTurnCode_ = leader != 0 ? seatCode(leader) : common::turn_code::kTie;
  }
  phase_ = Phase::BetweenGames;
  deadline_ = now + settings_.nextDealPause;
  // With no pause the deal joins this same step, after the result messages, and nextDeal()
  // replaces the phase and deadline just set.
  if (settings_.nextDealPause <= Clock::duration::zero()) step.append(nextDeal(now));
  return step;
}

MatchStep Match::nextDeal(Clock::time_point now) {
  // The new deal must be in place before the records below are read from it and before the game is
  // opened on it.
  deal_ = dealer_();
  protocol::StatusNextDeal status;
  status.turnCode = nextTurnCode_;
  for (int seat = 1; seat <= rules::kSeatCount; ++seat) {
    protocol::SeatDeal record;
    record.seatCode = seatCode(seat);
    record.name = seats_[rules::seatIndex(seat)].name;
    const rules::Hand& hand = deal_[rules::seatIndex(seat)];
    std::copy(hand.begin(), hand.end(), record.tiles.begin());
    status.seats.push_back(std::move(record));
  }
  MatchStep step;
  toAll(step, status);
  // Neither code names a seat, so there is no leader and the holder of the double six opens.
  // Otherwise 333 / 111 makes seat 3 lead.
  if (nextTurnCode_ == common::turn_code::kLoveBroken || nextTurnCode_ == common::turn_code::kTie) {
    openWithDoubleSix(now, settings_.acknowledgeLimit);
  } else {
    game_ = rules::openWithLead(deal_, nextTurnCode_ / kSeatCodeStep);
    phase_ = Phase::Lead;
    deadline_ = now + settings_.moveLimit;
  }
  return step;
}

MatchStep Match::tick(Clock::time_point now) {
  // A time equal to the deadline already counts as late.
  if (phase_ == Phase::Over || now < deadline_) return {};
  if (phase_ == Phase::BetweenGames) return nextDeal(now);
  MatchStep step;
  for (int seat = 1; seat <= rules::kSeatCount; ++seat) {
    const int k = rules::seatIndex(seat);
    // In the opening a seat is late if either duty is missing, while showing if it has not
    // acknowledged, and otherwise only the seat whose turn it is.
    const bool missed = phase_ == Phase::Opening   ? !shown_[k] || !toldSix_[k]
                        : phase_ == Phase::Showing ? !shown_[k]
                                                   : seat == game_.turn;
    if (missed) step.inactive.push_back(seats_[k].session);
  }
  // Phase and deadline are left alone, so later ticks name the same seats until something else
  // changes the match.
  return step;
}

// Call this before the next game ends: endGame() adds to the rank and score kept here, and would
// otherwise start again from the old ones. Account and name must both match.
void Match::stored(const std::vector<CharacterResult>& results) {
  for (MatchSeat& seat : seats_)
    for (const CharacterResult& result : results)
      if (result.account == seat.account && result.name == seat.name) seat.character = result.after;
}

}  // namespace server
