#pragma once
// The end-of-game tally of single play, seen from the local side (seat 1, and seat 3 with it in
// partners): who won, the seats' match counters, the character's statistics and rank points, whether
// the set, the 250 or the 500 is over, who leads next and the announcer's opening line.
//
//   GameEnd end{hands, standings, style, partners, key, turn, blocked};
//   const Tally t = tallyGame(end, random);
//   // add t.seats[i] to seat i + 1, t.local to seat 1, t.character to the save file; matchWinner is
//   // t.nextLead; show the banner for t.outcome.key / t.outcome.set / t.outcome.target.
//
// Everything returned is a change to add, except lovesGiven and loveReceived, which replace the seat's
// `lGiven` and `lRecieved` when set. Promotion is left to the caller (the rank table is the
// characters' own): add character.score, then promote.

#include <optional>
#include <random>

#include "common/types.h"
#include "rules/announcer_choice.h"
#include "rules/hand.h"
#include "rules/match_goal.h"

namespace rules {

struct GameEnd {
  PerSeat<Hand> hands;          // the tiles each seat still holds
  PerSeat<Standing> standings;  // `wins` and `count_500` before this game
  common::GameStyle style = common::GameStyle::QuickGame;
  bool partners = false;
  bool key = false;      // the last tile laid was a key
  int turn = 0;          // the seat that laid the last tile
  bool blocked = false;  // the line is blocked; a seat that went out wins even then
};

enum class Face { None, Winning, Losing };

struct SeatChange {
  int wins = 0;
  int points = 0;
  Face face = Face::None;
  constexpr bool operator==(const SeatChange&) const = default;
};

// Counters kept for seat 1 only.
struct LocalChange {
  int losses = 0, blocks = 0, blockWins = 0, keyWins = 0;
  std::optional<int> lovesGiven;    // `lGiven`, set by the game that wins a set
  std::optional<int> loveReceived;  // `lRecieved`, 1 when the set is lost without a game
  constexpr bool operator==(const LocalChange&) const = default;
};

// Changes to the character's save-file keys of the same names; score holds the rank points earned.
struct CharacterChange {
  int wins = 0, gamesLost = 0, blocks = 0, blockWins = 0, keyWins = 0;
  int setWins = 0, setsLost = 0, loveGiven = 0, loveRecieved = 0;
  int wins500 = 0, lost500 = 0, wins250 = 0, lost250 = 0;
  int score = 0;
  constexpr bool operator==(const CharacterChange&) const = default;
};

// Rank points of a single-play game end, seen from the local side: the tally adds them, the rules
// screen and the results screen list them, all from here.
namespace rank_points {
inline constexpr int kGameWon = 4, kKey = 2, kKeyAsGame = 4, kBlockWon = 2, kSetWon = 10, kLoveGiven = 6,
                     kTargetWon = 10;
}
inline constexpr int kKeyPoints = 25;  // a key's bonus to each winning seat in 500 and 250

struct Tally {
  PerSeat<int> pipsLeft{};  // each seat's `block_count`
  int pipTotal = 0;
  PerSeat<SeatChange> seats{};
  LocalChange local;
  CharacterChange character;
  GameOutcome outcome;
  common::MatchWinner nextLead = common::MatchWinner::None;
  AnnouncerLine line = AnnouncerLine::BlockGame;
  common::GameStyle style = common::GameStyle::None;

  // The controller's `setOver`, `over500` and `over250`.
  common::SetOutcome setOver() const { return outcome.set; }
  common::SetOutcome over500() const { return style == common::GameStyle::FiveHundred ? outcome.target : common::SetOutcome::NotOver; }
  common::SetOutcome over250() const { return style == common::GameStyle::TwoFifty ? outcome.target : common::SetOutcome::NotOver; }
};

// `random` draws which partner leads after a blocked game shared by one side.
Tally tallyGame(const GameEnd& end, std::mt19937_64& random);

}  // namespace rules
