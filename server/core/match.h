#pragma once
// One online match, from the first deal to the last game end: the server's side of the table. It
// deals, opens every game, keeps the turn, checks every move against rules/, relays it to the other
// three seats, waits until they have shown it, decides and scores each game end with the same tally
// as single play, and knows when the match is over.
//
// The pace is the clients': every step waits for the acknowledgements the game sends, and nothing
// is sent before them.
// - An opening with the double six (the first game, and a new deal after a tie or a broken love):
//   each seat tells whether it holds the double six (MsgDoubleSix, which must be true) and shows the
//   tile landing (MsgMoveShown); when all four have done both, StatusTurn names the seat after its
//   holder, whose tile the server has laid.
// - A lead (a new deal after a win): the seat the deal names lays any tile (MsgPlayTile); the other
//   three get StatusPosePlayed and show it.
// - A turn: StatusTurn to all four; the seat on turn plays or passes; the other three get
//   StatusTilePlayed or StatusPassed and show it. A play that ends the game is followed by no turn.
// - A game end, once the last move is shown: StatusGameWon or StatusGameBlocked to all four, each
//   seat's statistics recorded, then after a pause StatusNextDeal, or the match is over.
//
// A move the rules refuse, from whichever seat, is an offence: nothing is relayed and the caller ends
// the offender's session. A seat that misses a deadline (its move, its acknowledgement, the first
// opening) is reported as inactive. Both leave the match to the caller, which ends it for all.
//
// Seats are 1 to 4 in join order, seat codes 111 to 444; partners are 1 with 3 and 2 with 4.

#include <array>
#include <chrono>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "common/types.h"
#include "protocol/client_messages.h"
#include "rules/deal.h"
#include "rules/game.h"
#include "rules/match_goal.h"
#include "server/core/attempt_limiter.h"
#include "server/core/outgoing.h"
#include "server/store/storage.h"

namespace server {

struct MatchSettings {
  // From the match start until every seat has shown the first double six: the clients change rooms
  // and wait a second before it glides.
  Clock::duration openingLimit = std::chrono::seconds(45);
  Clock::duration moveLimit = std::chrono::seconds(60);
  Clock::duration acknowledgeLimit = std::chrono::seconds(20);
  // Between a game end and the next deal, while the banners and the announcer have their say.
  Clock::duration nextDealPause = std::chrono::seconds(5);
};

// A seated character as the match scores it.
struct MatchSeat {
  SessionId session = 0;
  AccountId account = 0;
  std::string name;
  rules::RankAndScore character{1, 0};
};

// What one call asks of the caller.
struct MatchStep {
  std::vector<Outgoing> sends;
  std::optional<SessionId> offender;   // sent a move the rules refuse: end its session
  std::vector<SessionId> inactive;     // missed a deadline: take it out of the room
  std::vector<CharacterResult> results;  // a game has ended: store these together
  std::vector<SessionId> promoted;       // for StatusRankUp once the results are stored
  std::string offence;                   // why, for the log

  void append(MatchStep&& more);
};

class Match {
 public:
  using Dealer = std::function<rules::Deal()>;

  Match(common::GameStyle style, bool partners, std::array<MatchSeat, 4> seats, MatchSettings settings, Dealer dealer,
        Clock::time_point now);

  // The first game's hands, for the match start's seat records.
  const rules::Deal& firstDeal() const { return deal_; }

  MatchStep doubleSix(SessionId from, const protocol::MsgDoubleSix& message, Clock::time_point now);
  MatchStep moveShown(SessionId from, Clock::time_point now);
  MatchStep play(SessionId from, const protocol::MsgPlayTile& message, Clock::time_point now);
  MatchStep pass(SessionId from, Clock::time_point now);
  // Deadlines and the pause before the next deal.
  MatchStep tick(Clock::time_point now);

  // Once the results are stored: the characters' new ranks and scores, for the games to come.
  void stored(const std::vector<CharacterResult>& results);

  bool over() const { return phase_ == Phase::Over; }
  const std::array<MatchSeat, 4>& seats() const { return seats_; }
  const rules::GameState& game() const { return game_; }
  const rules::PerSeat<rules::Standing>& standings() const { return standings_; }

 private:
  enum class Phase { Opening, Lead, Turn, Showing, BetweenGames, Over };

  int seatOf(SessionId session) const;  // 1 to 4, 0 for none
  MatchStep offence(int seat, std::string why);
  void toAll(MatchStep& step, const protocol::ServerMessage& message) const;
  void toOthers(MatchStep& step, int seat, const protocol::ServerMessage& message) const;
  void awaitShown(int except, Clock::time_point now, Clock::duration limit);
  void openWithDoubleSix(Clock::time_point now, Clock::duration limit);
  MatchStep afterShown(Clock::time_point now);
  MatchStep giveTurn(Clock::time_point now);
  MatchStep endGame(Clock::time_point now);
  MatchStep nextDeal(Clock::time_point now);

  common::GameStyle style_;
  bool partners_;
  std::array<MatchSeat, 4> seats_;
  MatchSettings settings_;
  Dealer dealer_;
  std::mt19937_64 random_;

  rules::Deal deal_;
  rules::GameState game_;
  rules::PerSeat<rules::Standing> standings_{};
  Phase phase_ = Phase::Opening;
  std::array<bool, 4> shown_{};     // the seat has shown the last move (or opening)
  std::array<bool, 4> toldSix_{};   // the seat has said whether it holds the double six
  Clock::time_point deadline_;
  int nextTurnCode_ = 0;  // the turn code of the next deal
};

}  // namespace server
