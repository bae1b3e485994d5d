// Whole games between computer opponents, checked after every move against what must always hold.

#include <gtest/gtest.h>

#include <bitset>
#include <numeric>

#include "rules/block.h"
#include "rules/easy_ai.h"
#include "rules/game.h"
#include "rules/hard_ai.h"
#include "rules/key.h"
#include "rules/lead.h"
#include "rules/tally.h"

namespace {

using rules::GameState;

// Enough rounds for blocked games and keys to turn up, which the end of the test demands.
constexpr int kGames = 12000;
// Each number from 0 to 6 is on eight halves: 21 times 8 is 168.
constexpr int kAllPips = 168;

int linePips(const rules::Board& line) { return std::accumulate(line.begin(), line.end(), 0); }

// Halves 0 and 1 are the first tile, 2 and 3 the next, so joints lie between 1 and 2, 3 and 4 and
// so on. In 0 6 6 6 just the middle pair is compared.
bool jointsMatch(const rules::Board& line) {
  // Adding to i instead of subtracting from size() keeps an empty line from wrapping the unsigned
  // size.
  for (std::size_t i = 1; i + 1 < line.size(); i += 2)
    if (line[i] != line[i + 1]) return false;
  return true;
}

bool anySeatCanPlay(const GameState& game) {
  for (int seat = 1; seat <= rules::kSeatCount; ++seat)
    if (rules::canPlayAny(rules::handOf(game, seat), game.line)) return true;
  return false;
}

// Keeps its own record of laid tiles, so the game's line is checked against something the rules
// code does not write. A failed ASSERT leaves just the current function, which is why callers wrap
// these calls in ASSERT_NO_FATAL_FAILURE.
struct Checker {
  std::bitset<rules::kTileCount> laid;

  void check(const GameState& game) {
    // Starts from the laid tiles, so a tile that is both on the line and in a hand counts as a
    // duplicate.
    std::bitset<rules::kTileCount> seen = laid;
    for (const rules::Hand& hand : game.hands)
      for (const int tile : hand) {
        ASSERT_FALSE(seen[tile]) << "tile " << tile << " twice";
        seen[tile] = true;
      }
    ASSERT_TRUE(seen.all()) << "hands and line hold every tile";
    ASSERT_EQ(static_cast<int>(game.line.size()), 2 * static_cast<int>(laid.count()));
    int handPips = 0;
    for (const rules::Hand& hand : game.hands) handPips += rules::pipCount(hand);
    ASSERT_EQ(linePips(game.line) + handPips, kAllPips);
    ASSERT_TRUE(jointsMatch(game.line));
    if (!game.line.empty()) {
      // A blocked line must mean that no seat can move, and the other way round.
      ASSERT_EQ(rules::isBlocked(game.line), !anySeatCanPlay(game));
    }
  }

  void checkPlay(const GameState& before, const GameState& after, rules::Move move) {
    laid[move.tile] = true;
    const rules::End end = move.end;
    const int touching = rules::openNumber(before.line, end);
    if (!before.line.empty()) {
      // The played end now shows the half that did not touch: 0|1 laid on a 1 opens a 0. The other
      // end must not change. A first tile touches nothing, so it skips both checks.
      ASSERT_EQ(rules::openNumber(after.line, end), rules::otherHalf(move.tile, touching));
      const rules::End other = end == rules::End::Top ? rules::End::Bottom : rules::End::Top;
      ASSERT_EQ(rules::openNumber(after.line, other), rules::openNumber(before.line, other));
    }
    // The mover is read from the earlier state, as the turn may have passed on since.
    const bool out = rules::handOf(after, before.turn).empty();
    // The key is judged on the line before the tile was laid.
    ASSERT_EQ(after.key, out && rules::isKey(before.line, move.tile));
  }
};

// Just the easy opponent draws from the generator.
rules::Choice choose(bool hard, const GameState& game, std::mt19937_64& random) {
  const rules::Hand& hand = rules::handOf(game, game.turn);
  return hard ? rules::chooseHardMove(hand, game.line) : rules::chooseEasyMove(hand, game.line, random);
}

// Exactly one side wins a game that ends without a tie, takes every pip left, and leads next.
void checkTally(const GameState& game, bool partners, std::mt19937_64& random) {
  rules::GameEnd end;
  end.hands = game.hands;
  end.style = common::GameStyle::StraightSix;
  end.partners = partners;
  end.key = game.key;
  end.turn = game.turn;
  end.blocked = rules::isBlocked(game.line);
  const rules::Tally t = rules::tallyGame(end, random);
  ASSERT_EQ(t.pipTotal, kAllPips - linePips(game.line));
  if (t.outcome.cls == rules::GameClass::BlockedTie) {
    ASSERT_EQ(t.nextLead, common::MatchWinner::DoubleSixRestart);
    for (const rules::SeatChange& change : t.seats) ASSERT_EQ(change, rules::SeatChange{});
    return;
  }
  // The lead's enum values 1 to 4 are seat numbers, which the range check confirms before they are
  // used as such.
  const int leader = static_cast<int>(t.nextLead);
  ASSERT_GE(leader, 1);
  ASSERT_LE(leader, 4);
  // Seat 1 is the local player, so the outcome class is told from its side.
  const bool localWon = rules::sameSide(leader, 1, partners);
  ASSERT_EQ(localWon, t.outcome.cls == rules::GameClass::Won || t.outcome.cls == rules::GameClass::BlockedWin);
  for (int seat = 1; seat <= rules::kSeatCount; ++seat) {
    const rules::SeatChange& change = t.seats[rules::seatIndex(seat)];
    const bool won = rules::sameSide(seat, leader, partners);
    ASSERT_EQ(change.face, won ? rules::Face::Winning : rules::Face::Losing);
    ASSERT_EQ(change.points, won ? t.pipTotal : 0);
    // A key adds a second game, as the style here is StraightSix.
    ASSERT_EQ(change.wins, won ? 1 + game.key : 0);
  }
}

TEST(Properties, RandomGamesKeepEveryRule) {
  std::mt19937_64 random(2027);
  int blocked = 0, keys = 0;
  for (int round = 0; round < kGames; ++round) {
    const rules::Deal deal = rules::dealTiles(random);
    Checker checker;
    GameState game;
    if (round % 3 == 0) {
      game = rules::openWithDoubleSix(deal);
      // The opening 6|6 does not go through checkPlay, so it is recorded by hand.
      checker.laid[rules::kDoubleSix] = true;
    } else {
      // Rounds 1, 2, 4 and 7 give leaders 2, 3, 1 and 4.
      const int leader = 1 + round % 4;
      game = rules::openWithLead(deal, leader);
      const int lead = *rules::chooseLead(rules::handOf(game, leader), random);
      const GameState before = game;
      game = rules::applyMove(game, leader, {lead, rules::End::Top}).state;
      ASSERT_NO_FATAL_FAILURE(checker.checkPlay(before, game, {lead, rules::End::Top}));
    }
    // The low four bits of one draw decide, seat by seat, who plays hard and who easy.
    const std::bitset<4> hardSeats(static_cast<unsigned>(random()));
    int moves = 0;
    while (!rules::isOver(game)) {
      ASSERT_NO_FATAL_FAILURE(checker.check(game));
      // Turns a game that would loop on passes into a failure; passes count here too.
      ASSERT_LT(++moves, 200) << "a game always ends";
      const rules::Choice choice = choose(hardSeats[rules::seatIndex(game.turn)], game, random);
      const rules::MoveResult result = rules::applyChoice(game, game.turn, choice);
      ASSERT_EQ(result.error, rules::PlayError::None) << rules::describe(result.error);
      // A pass lays no tile, so there is no play to check.
      if (choice) {
        ASSERT_NO_FATAL_FAILURE(checker.checkPlay(game, result.state, *choice));
      }
      game = result.state;
    }
    ASSERT_NO_FATAL_FAILURE(checker.check(game));
    ASSERT_NO_FATAL_FAILURE(checkTally(game, round % 2 == 1, random));
    // Seat 0 means that nobody went out and the game ended blocked.
    blocked += rules::seatOut(game) == 0;
    keys += game.key;
  }
  // Without these, the checks for blocked ends and keys could pass by not being reached.
  EXPECT_GT(blocked, 0);
  EXPECT_GT(keys, 0);
}

}  // namespace
