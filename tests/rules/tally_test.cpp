/*
 * Checks what a finished game changes: games and points per seat, the local player's counters, the
 * character's record and score, the next lead and the announcer's line. Two builders make the
 * input, one for a seat that went out and one for a blocked line, and the tests adjust style, key
 * or standings before tallying. Standings hold what was won before this game, so the tally adds
 * the game itself before it judges a set or a points target. Outcomes are told from seat 1's side.
 */
#include <gtest/gtest.h>

#include <set>

#include "rules/tally.h"
#include "tile_names.h"

namespace {

using common::GameStyle;
using common::MatchWinner;
using common::SetOutcome;
using rules::AnnouncerLine;
using rules::Face;
using rules::GameClass;
using rules::GameEnd;
using rules::Hand;
using rules_test::T;

// Pips left: seat 1 12, seat 2 10, seat 3 1, seat 4 5; the seat that goes out holds none.
GameEnd seatOut(int seat, GameStyle style, bool partners, bool key = false) {
  GameEnd end;
  end.hands = {Hand{T(6, 6)}, Hand{T(5, 5)}, Hand{T(0, 1)}, Hand{T(2, 3)}};
  // The hand is emptied after all four are filled, so the winner's usual pips drop out of the
  // total: seat 1 going out leaves 10, 1 and 5.
  end.hands[rules::seatIndex(seat)].clear();
  end.style = style;
  end.partners = partners;
  end.key = key;
  // The turn stays with the seat that went out, as it does in a played game.
  end.turn = seat;
  return end;
}

// Makes a blocked end from pip counts alone; the turn names the seat that laid the blocking tile.
GameEnd blocked(rules::PerSeat<int> pips, bool partners, int turn = 2) {
  GameEnd end;
  // Tiles of exactly these pips: 0|6 as often as it fits, then one 0|n for the rest.
  for (int i = 0; i < 4; ++i) {
    int left = pips[i];
    // 12 pips become two 0|6, and 9 become 0|6 and 0|3. The last push always happens, so a count
    // of 0 still leaves 0|0 in hand and no seat looks as if it went out. Tiles may repeat between
    // hands, as pips are what matters here.
    while (left > 6) {
      end.hands[i].push_back(T(0, 6));
      left -= 6;
    }
    end.hands[i].push_back(T(0, left));
  }
  end.style = GameStyle::StraightSix;
  end.partners = partners;
  end.turn = turn;
  end.blocked = true;
  return end;
}

// The seed matters where partners share the lowest count and the lead is drawn between them.
rules::Tally tally(const GameEnd& end, std::uint64_t seed = 1) {
  std::mt19937_64 random(seed);
  return rules::tallyGame(end, random);
}

// In QuickGame a key stays one game and adds nothing to the 16 points left in the other hands. It
// does lift the character's score from the plain win's 4 to 6.
TEST(Tally, QuickGameWonWithAKeyEarnsSixPointsAndOneGame) {
  const rules::Tally t = tally(seatOut(1, GameStyle::QuickGame, false, true));
  EXPECT_EQ(t.seats[0], (rules::SeatChange{1, 10 + 1 + 5, Face::Winning}));
  EXPECT_EQ(t.local.keyWins, 1);
  EXPECT_EQ(t.character.keyWins, 1);
  EXPECT_EQ(t.character.wins, 1);
  EXPECT_EQ(t.character.score, 6);
  EXPECT_EQ(t.nextLead, MatchWinner::Player1);
  EXPECT_EQ(t.line, AnnouncerLine::KeyWin);
  for (int i = 1; i < 4; ++i) EXPECT_EQ(t.seats[i], (rules::SeatChange{0, 0, Face::Losing}));
}

// Five games and the key's two make seven, which passes six and still wins the set. Seats 2 and 4
// have no game, so two loves are given at 6 each, and with 10 for the set the score is 32.
TEST(Tally, AKeyAtFiveGamesWinsTheSetWithSevenAndTheLoves) {
  GameEnd end = seatOut(1, GameStyle::Tavrin, false, true);
  end.standings = {rules::Standing{5, 0}, {0, 0}, {1, 0}, {0, 0}};
  const rules::Tally t = tally(end);
  EXPECT_EQ(t.seats[0].wins, 2);
  EXPECT_EQ(t.character.wins, 2);
  EXPECT_EQ(t.character.setWins, 1);
  EXPECT_EQ(t.character.loveGiven, 2);
  EXPECT_EQ(t.local.lovesGiven, 2);
  EXPECT_EQ(t.character.score, 4 + 2 + 4 + 10 + 2 * 6);
  EXPECT_EQ(t.setOver(), SetOutcome::Won);
  EXPECT_TRUE(t.outcome.love);
  EXPECT_EQ(t.line, AnnouncerLine::TavrinGiven);
}

// The key's 25 points decide this match: 460 and 27 make 487, but with the bonus both partners
// reach 512. over250 stays NotOver although 512 is past 250, because each target answers for its
// own style.
TEST(Tally, FiveHundredWonByThePartnersKey) {
  GameEnd end = seatOut(3, GameStyle::FiveHundred, true, true);
  end.standings = {rules::Standing{3, 460}, {2, 300}, {3, 460}, {2, 300}};
  const rules::Tally t = tally(end);
  EXPECT_EQ(t.pipTotal, 12 + 10 + 5);
  EXPECT_EQ(t.seats[0], (rules::SeatChange{1, 27 + 25, Face::Winning}));
  EXPECT_EQ(t.seats[2], (rules::SeatChange{1, 27 + 25, Face::Winning}));
  EXPECT_EQ(t.seats[1].face, Face::Losing);
  EXPECT_EQ(t.over500(), SetOutcome::Won);
  EXPECT_EQ(t.over250(), SetOutcome::NotOver);
  EXPECT_EQ(t.character.wins500, 1);
  EXPECT_EQ(t.character.score, 4 + 2 + 10);
  EXPECT_EQ(t.nextLead, MatchWinner::Player3);
  EXPECT_TRUE(t.outcome.byPartner);
  EXPECT_EQ(t.line, AnnouncerLine::KeySetWin);
}

// The opponents gain two games, yet the local player takes a single loss. In TwoFifty the same key
// is worth one game and 25 points on top of the pips.
TEST(Tally, AnOpponentsKeyAddsToItsSideOnly) {
  GameEnd end = seatOut(2, GameStyle::StraightSix, true, true);
  const rules::Tally sixes = tally(end);
  EXPECT_EQ(sixes.seats[1].wins, 2);
  EXPECT_EQ(sixes.seats[3].wins, 2);
  EXPECT_EQ(sixes.local, (rules::LocalChange{1, 0, 0, 0, std::nullopt, std::nullopt}));
  EXPECT_EQ(sixes.character, (rules::CharacterChange{.gamesLost = 1}));
  EXPECT_EQ(sixes.line, AnnouncerLine::KeyLost);
  end.style = GameStyle::TwoFifty;
  const rules::Tally points = tally(end);
  EXPECT_EQ(points.seats[1], (rules::SeatChange{1, points.pipTotal + 25, Face::Winning}));
}

// What seat 1 should see when the given seat goes out.
struct OutCase {
  int seat;
  bool partners;
  GameClass cls;
  int losses;
  AnnouncerLine line;
};

class OutTest : public testing::TestWithParam<OutCase> {};

TEST_P(OutTest, TheSeatThatGoesOutWinsWithItsSide) {
  const OutCase& c = GetParam();
  const rules::Tally t = tally(seatOut(c.seat, GameStyle::StraightSix, c.partners));
  EXPECT_EQ(t.outcome.cls, c.cls);
  EXPECT_EQ(t.local.losses, c.losses);
  EXPECT_EQ(t.character.gamesLost, c.losses);
  // The seat that went out leads next, even when its partner is the local player.
  EXPECT_EQ(t.nextLead, static_cast<MatchWinner>(c.seat));
  EXPECT_EQ(t.line, c.line);
  for (int seat = 1; seat <= 4; ++seat) {
    const bool winner = rules::sameSide(seat, c.seat, c.partners);
    EXPECT_EQ(t.seats[rules::seatIndex(seat)].face, winner ? Face::Winning : Face::Losing) << seat;
    EXPECT_EQ(t.seats[rules::seatIndex(seat)].wins, winner ? 1 : 0) << seat;
  }
}

// Partners change the result for seat 3 alone: a loss in cut throat becomes a win with the
// partner's line.
INSTANTIATE_TEST_SUITE_P(Cases, OutTest,
                         testing::Values(OutCase{1, false, GameClass::Won, 0, AnnouncerLine::GameWin},
                                         OutCase{2, false, GameClass::Lost, 1, AnnouncerLine::GameLost},
                                         OutCase{3, false, GameClass::Lost, 1, AnnouncerLine::GameLost},
                                         OutCase{4, false, GameClass::Lost, 1, AnnouncerLine::GameLost},
                                         OutCase{1, true, GameClass::Won, 0, AnnouncerLine::GameWin},
                                         OutCase{2, true, GameClass::Lost, 1, AnnouncerLine::GameLost},
                                         OutCase{3, true, GameClass::Won, 0, AnnouncerLine::PartnerWin},
                                         OutCase{4, true, GameClass::Lost, 1, AnnouncerLine::GameLost}));

// Holds a set of leads, because partners who share the lowest count may either of them lead next.
struct BlockedCase {
  const char* name;
  rules::PerSeat<int> pips;
  bool partners;
  GameClass cls;
  std::set<MatchWinner> leads;
  int characterScore;
};

class BlockedTest : public testing::TestWithParam<BlockedCase> {};

// Runs the same end under 40 seeds and gathers the leads. Class and score must not depend on the
// seed, and the gathered set must match exactly, so a lead that fails to turn up is an error too.
TEST_P(BlockedTest, TheLowestCountWins) {
  const BlockedCase& c = GetParam();
  std::set<MatchWinner> leads;
  for (std::uint64_t seed = 0; seed < 40; ++seed) {
    const rules::Tally t = tally(blocked(c.pips, c.partners), seed);
    EXPECT_EQ(t.outcome.cls, c.cls) << c.name;
    EXPECT_EQ(t.character.score, c.characterScore) << c.name;
    leads.insert(t.nextLead);
  }
  EXPECT_EQ(leads, c.leads) << c.name;
}

// The lowest single hand decides, not the sum of a side: with 3 3 9 12 partners 1 and 3 hold 12
// against 15, yet seats 1 and 2 share the 3 and the game is tied. A shared lowest count within one
// side is still a win for that side, and in cut throat it is a tie.
INSTANTIATE_TEST_SUITE_P(
    Cases, BlockedTest,
    testing::Values(
        BlockedCase{"cut throat, shared lowest", {5, 5, 9, 12}, false, GameClass::BlockedTie, {MatchWinner::DoubleSixRestart}, 0},
        BlockedCase{"cut throat, seat 1 alone", {4, 5, 9, 12}, false, GameClass::BlockedWin, {MatchWinner::Player1}, 6},
        BlockedCase{"cut throat, seat 3 alone", {6, 5, 4, 12}, false, GameClass::BlockedLoss, {MatchWinner::Player3}, 0},
        BlockedCase{"partners, seats 1 and 3 share", {5, 8, 5, 12}, true, GameClass::BlockedWin,
                    {MatchWinner::Player1, MatchWinner::Player3}, 6},
        BlockedCase{"partners, seats 2 and 4 share", {7, 3, 9, 3}, true, GameClass::BlockedLoss,
                    {MatchWinner::Player2, MatchWinner::Player4}, 0},
        BlockedCase{"partners, seats 1 and 2 share", {3, 3, 9, 12}, true, GameClass::BlockedTie, {MatchWinner::DoubleSixRestart}, 0},
        BlockedCase{"partners, three share", {3, 3, 3, 12}, true, GameClass::BlockedTie, {MatchWinner::DoubleSixRestart}, 0},
        BlockedCase{"partners, seat 3 alone", {6, 5, 4, 12}, true, GameClass::BlockedWin, {MatchWinner::Player3}, 6},
        BlockedCase{"partners, seat 4 alone", {6, 5, 7, 2}, true, GameClass::BlockedLoss, {MatchWinner::Player4}, 0}));

// 5, 8, 5 and 12 make 30, and both partners are credited with all of it.
TEST(Tally, ABlockedWinnerTakesEveryPipIncludingItsOwn) {
  const rules::Tally t = tally(blocked({5, 8, 5, 12}, true));
  EXPECT_EQ(t.pipTotal, 30);
  EXPECT_EQ(t.seats[0], (rules::SeatChange{1, 30, Face::Winning}));
  EXPECT_EQ(t.seats[2], (rules::SeatChange{1, 30, Face::Winning}));
  EXPECT_EQ(t.seats[1], (rules::SeatChange{0, 0, Face::Losing}));
  EXPECT_EQ(t.local.blockWins, 1);
  EXPECT_EQ(t.character.blockWins, 1);
  EXPECT_EQ(t.character.wins, 1);
  EXPECT_EQ(t.line, AnnouncerLine::BlockWin);
}

// The builder puts seat 2 on turn by default. With seat 1 on turn the local block count would be 1
// and the comparison with an empty change would fail.
TEST(Tally, ATieScoresNothing) {
  const rules::Tally t = tally(blocked({5, 5, 9, 12}, false));
  for (const rules::SeatChange& change : t.seats) EXPECT_EQ(change, rules::SeatChange{});
  EXPECT_EQ(t.local, rules::LocalChange{});
  EXPECT_EQ(t.character, rules::CharacterChange{});
  EXPECT_EQ(t.line, AnnouncerLine::BlockGame);
}

// Having laid the blocking tile is counted apart from winning: seat 1 gets its block although seat
// 4 wins with 2 pips, and also when the game is tied.
TEST(Tally, OnlyTheLocalPlayersOwnBlockCounts) {
  EXPECT_EQ(tally(blocked({6, 5, 7, 2}, false, 2)).local.blocks, 0);
  const rules::Tally own = tally(blocked({6, 5, 7, 2}, false, 1));
  EXPECT_EQ(own.local.blocks, 1);
  EXPECT_EQ(own.character.blocks, 1);
  EXPECT_EQ(own.outcome.cls, GameClass::BlockedLoss);
  EXPECT_EQ(tally(blocked({5, 5, 9, 12}, false, 1)).local.blocks, 1);
}

// An empty hand is looked at before the blocked flag. The result is a plain win scoring 4, where a
// blocked win scores 6, and no block is counted.
TEST(Tally, GoingOutOnTheBlockingPlayIsAWin) {
  GameEnd end = seatOut(1, GameStyle::StraightSix, false);
  end.blocked = true;
  end.turn = 1;
  const rules::Tally t = tally(end);
  EXPECT_EQ(t.outcome.cls, GameClass::Won);
  EXPECT_EQ(t.local.blocks, 0);
  EXPECT_EQ(t.character.score, 4);
}

// Seat 1 reaches six games against three seats with none. The score is 4 for the game, 10 for the
// set and 6 for each love.
TEST(Tally, ThreeLovesInCutThroat) {
  GameEnd end = seatOut(1, GameStyle::StraightSix, false);
  end.standings[0].wins = 5;
  const rules::Tally t = tally(end);
  EXPECT_EQ(t.local.lovesGiven, 3);
  EXPECT_EQ(t.character.score, 4 + 10 + 18);
}

// The opponents have two games each, so the set is won without loves and gets its own line.
TEST(Tally, ASetWonWithoutLoves) {
  GameEnd end = seatOut(1, GameStyle::StraightSix, true);
  end.standings = {rules::Standing{5, 0}, {2, 0}, {5, 0}, {2, 0}};
  const rules::Tally t = tally(end);
  EXPECT_EQ(t.local.lovesGiven, 0);
  EXPECT_FALSE(t.outcome.love);
  EXPECT_EQ(t.line, AnnouncerLine::GoodGame);
}

// Seat 4 wins its sixth game while seat 1 has none.
TEST(Tally, ASetLostWithoutAGameIsALoveReceived) {
  GameEnd end = seatOut(4, GameStyle::Tavrin, false);
  end.standings = {rules::Standing{0, 0}, {2, 0}, {1, 0}, {5, 0}};
  const rules::Tally t = tally(end);
  EXPECT_EQ(t.setOver(), SetOutcome::Lost);
  EXPECT_EQ(t.character.setsLost, 1);
  EXPECT_EQ(t.character.loveRecieved, 1);
  EXPECT_EQ(t.local.loveReceived, 1);
  EXPECT_EQ(t.line, AnnouncerLine::TavrinGiven);
  // One earlier game is enough to avoid the love: the field is then empty rather than 0, and the
  // line changes to a plain lost set.
  end.standings[0].wins = 1;
  const rules::Tally withAGame = tally(end);
  EXPECT_EQ(withAGame.local.loveReceived, std::nullopt);
  EXPECT_EQ(withAGame.line, AnnouncerLine::SetLost);
}

// Seat 2 collects 12, 1 and 5 pips and goes from 240 to 258.
TEST(Tally, TwoFiftyLostToAnOpponent) {
  GameEnd end = seatOut(2, GameStyle::TwoFifty, false);
  end.standings[1].points = 240;
  const rules::Tally t = tally(end);
  EXPECT_EQ(t.over250(), SetOutcome::Lost);
  EXPECT_EQ(t.character.lost250, 1);
  EXPECT_EQ(t.character.score, 0);
  EXPECT_EQ(t.line, AnnouncerLine::GameLost);
}

// 200 and the 16 pips left make 216, so the win scores its 4 without a match bonus.
TEST(Tally, TwoFiftyNotReachedLeavesTheMatchGoing) {
  GameEnd end = seatOut(1, GameStyle::TwoFifty, false);
  end.standings[0].points = 200;
  const rules::Tally t = tally(end);
  EXPECT_EQ(t.over250(), SetOutcome::NotOver);
  EXPECT_EQ(t.character.score, 4);
}

}  // namespace
