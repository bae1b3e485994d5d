/*
 * Plays single moves and passes on known positions and checks the error and state that come back.
 * The dealt tests share one unshuffled deal, so the holder of a tile is known, while the two tests
 * of a last tile fill in a GameState by hand. A test that plays on assigns the returned state to
 * its own game before the next move.
 */
#include <gtest/gtest.h>

#include <numeric>

#include "rules/game.h"
#include "tile_names.h"

namespace {

using rules::End;
using rules::GameState;
using rules::PlayError;
using rules_test::T;

// Seat 1 holds 0|0 to 0|6, seat 2 1|1 to 2|2, seat 3 2|3 to 3|5, seat 4 3|6 to 6|6.
rules::Deal orderedDeal() {
  // Tile numbers run from 0 up in dealing order, so cutting the unshuffled list gives each seat a
  // fixed run of tiles that the tests below rely on.
  std::array<int, rules::kTileCount> list{};
  std::iota(list.begin(), list.end(), 0);
  return rules::cutDeal(list);
}

// Seat 4 holds 6|6 in this deal, so it is left with six tiles and the turn wraps from 4 to 1.
TEST(Game, TheDoubleSixOpensAndTheNextSeatPlays) {
  const GameState game = rules::openWithDoubleSix(orderedDeal());
  EXPECT_EQ(game.line, (rules::Board{6, 6}));
  EXPECT_EQ(rules::handOf(game, 4).size(), 6u);
  EXPECT_EQ(game.turn, 1);
  EXPECT_FALSE(rules::isOver(game));
}

// The lead opening leaves the line empty with the leader on turn. A pass is refused there, and 1|4
// is laid low half first even though the bottom end is asked for.
TEST(Game, ALeaderMayOpenWithAnyTile) {
  const GameState game = rules::openWithLead(orderedDeal(), 2);
  EXPECT_EQ(rules::applyPass(game, 2).error, PlayError::MustPlay);
  const rules::MoveResult led = rules::applyMove(game, 2, {T(1, 4), End::Bottom});
  ASSERT_EQ(led.error, PlayError::None);
  EXPECT_EQ(led.state.line, (rules::Board{1, 4}));
  EXPECT_EQ(led.state.turn, 3);
}

struct RefusalCase {
  const char* name;
  int seat;
  rules::Choice choice;
  PlayError error;
};

class RefusalTest : public testing::TestWithParam<RefusalCase> {};

TEST_P(RefusalTest, NamesWhatIsWrongAndKeepsTheGame) {
  const GameState game = rules::openWithDoubleSix(orderedDeal());
  const rules::MoveResult result = rules::applyChoice(game, GetParam().seat, GetParam().choice);
  EXPECT_EQ(result.error, GetParam().error) << GetParam().name;
  EXPECT_EQ(result.state.line, game.line);
  EXPECT_EQ(result.state.hands, game.hands);
  EXPECT_EQ(result.state.turn, game.turn);
  EXPECT_STRNE(rules::describe(result.error), "");
}

INSTANTIATE_TEST_SUITE_P(Cases, RefusalTest,
                         testing::Values(RefusalCase{"another seat", 2, rules::Move{T(1, 6), End::Top}, PlayError::NotYourTurn},
                                         RefusalCase{"no such tile", 1, rules::Move{40, End::Top}, PlayError::NoSuchTile},
                                         RefusalCase{"another seat's tile", 1, rules::Move{T(1, 6), End::Top}, PlayError::NotInHand},
                                         RefusalCase{"the tile already laid", 1, rules::Move{T(6, 6), End::Top}, PlayError::NotInHand},
                                         RefusalCase{"no match", 1, rules::Move{T(0, 0), End::Bottom}, PlayError::DoesNotMatch},
                                         RefusalCase{"a pass with 0|6 in hand", 1, std::nullopt, PlayError::MustPlay}));

TEST(Game, APassHandsTheTurnOn) {
  GameState game = rules::openWithDoubleSix(orderedDeal());
  game = rules::applyMove(game, 1, {T(0, 6), End::Top}).state;  // line 0 6 6 6
  game = rules::applyMove(game, 2, {T(1, 6), End::Bottom}).state;  // line 0 6 6 6 6 1
  const rules::MoveResult pass = rules::applyPass(game, 3);  // 2|3 to 3|5: no 0 and no 1
  ASSERT_EQ(pass.error, PlayError::None);
  EXPECT_EQ(pass.state.turn, 4);
  // Passes are counted per seat from index 0, so seat 3 is entry 2.
  EXPECT_EQ(pass.state.passes[2], 1);
  EXPECT_EQ(pass.state.line, game.line);
}

// The 3 goes against the top 3 and the other half matches the bottom 5, which makes it a key. The
// turn stays at seat 1, so the later pass fails because the game is over, not because of the turn.
TEST(Game, TheLastTileEndsTheGameAndKeepsTheTurn) {
  GameState game;
  game.hands = {rules::Hand{T(3, 5)}, {T(0, 0)}, {T(1, 1)}, {T(2, 2)}};
  game.line = {3, 6, 6, 5};
  game.turn = 1;
  const rules::MoveResult result = rules::applyMove(game, 1, {T(3, 5), End::Top});
  ASSERT_EQ(result.error, PlayError::None);
  EXPECT_TRUE(result.state.key);
  EXPECT_TRUE(rules::isOver(result.state));
  EXPECT_EQ(rules::seatOut(result.state), 1);
  EXPECT_EQ(result.state.turn, 1);
  EXPECT_EQ(rules::applyPass(result.state, 1).error, PlayError::GameOver);
}

// 3|4 matches the top 3, but its 4 is not the bottom 5. Seat 1 is out all the same.
TEST(Game, ALastTileThatMatchesOnlyOneEndIsNoKey) {
  GameState game;
  game.hands = {rules::Hand{T(3, 4)}, {T(0, 0)}, {T(1, 1)}, {T(2, 2)}};
  game.line = {3, 6, 6, 5};
  game.turn = 1;
  const rules::MoveResult result = rules::applyMove(game, 1, {T(3, 4), End::Top});
  EXPECT_FALSE(result.state.key);
  EXPECT_EQ(rules::seatOut(result.state), 1);
}

}  // namespace
