// The game ends the server decides, as the client carries them onto its seats.

#include "rules/served_game_end.h"

#include <gtest/gtest.h>

namespace {

using common::GameStyle;
using common::SetOutcome;
using rules::AnnouncerLine;
using rules::Face;
using rules::ServedGameEnd;
using rules::tallyServedGame;

// Builds a decided game with a winning seat, where 0 means none. Standings, block, tie and seat on
// turn keep their defaults until a test sets them.
ServedGameEnd won(GameStyle style, bool partners, int winner, bool key = false, int points = 0) {
  ServedGameEnd e;
  e.style = style;
  e.partners = partners;
  e.winner = winner;
  e.key = key;
  e.points = points;
  return e;
}

TEST(ServedGameEnd, PartnersSeatThreeWinsTheSetWithAKeyAtFiveGamesEach) {
  ServedGameEnd e = won(GameStyle::StraightSix, true, 3, true);
  // Standings are those before this game, so the key's two games take seats 1 and 3 from five to
  // seven. The opponents have five games each, hence no loves.
  e.standings = {{{5, 0}, {5, 0}, {5, 0}, {5, 0}}};
  const auto t = tallyServedGame(e);
  EXPECT_EQ(t.seats[0].wins, 2);
  EXPECT_EQ(t.seats[2].wins, 2);
  EXPECT_EQ(t.seats[1].losses, 1);
  EXPECT_EQ(t.seats[3].losses, 1);
  EXPECT_EQ(t.localKeyWins, 1);
  EXPECT_EQ(t.setOver(), SetOutcome::Won);
  EXPECT_EQ(t.lovesGiven, 0);
  EXPECT_EQ(t.line, AnnouncerLine::KeySetWin);
}

// The key gives seat 2 two games, but each loser takes one loss. Key wins are counted for the
// local side, so that count stays 0.
TEST(ServedGameEnd, ACutThroatKeyOfAnotherSeatCountsTwoGamesForItAndNoKeyWinHere) {
  const auto t = tallyServedGame(won(GameStyle::Tavrin, false, 2, true));
  EXPECT_EQ(t.seats[1].wins, 2);
  EXPECT_EQ(t.seats[1].face, Face::Winning);
  for (int i : {0, 2, 3}) {
    EXPECT_EQ(t.seats[std::size_t(i)].losses, 1);
    EXPECT_EQ(t.seats[std::size_t(i)].face, Face::Losing);
  }
  EXPECT_EQ(t.localKeyWins, 0);
  EXPECT_EQ(t.line, AnnouncerLine::KeyLost);
}

// Seats 4 and 2 each get the full 37 points, with no bonus for the key.
TEST(ServedGameEnd, PointsGoToTheWinnerAndItsPartnerAndAKeyAddsNothingOfItsOwn) {
  const auto t = tallyServedGame(won(GameStyle::FiveHundred, true, 4, true, 37));
  EXPECT_EQ(t.seats[3].points, 37);
  EXPECT_EQ(t.seats[1].points, 37);
  EXPECT_EQ(t.seats[0].points, 0);
  EXPECT_EQ(t.seats[3].wins, 1) << "a key is a second game only in the six-game styles";
}

// The served points are added to the standings: 230 and 40 make 270, past 250. over500 stays
// NotOver because the style is TwoFifty. Without partners, seat 2 reaches 280 and seat 1 has lost.
TEST(ServedGameEnd, TheTargetIsWonWhenTheLocalSideReachesItAndLostWhenAnotherSeatDoes) {
  ServedGameEnd e = won(GameStyle::TwoFifty, true, 3, false, 40);
  e.standings = {{{0, 230}, {0, 100}, {0, 230}, {0, 100}}};
  EXPECT_EQ(tallyServedGame(e).over250(GameStyle::TwoFifty), SetOutcome::Won);
  EXPECT_EQ(tallyServedGame(e).over500(GameStyle::TwoFifty), SetOutcome::NotOver);
  e.partners = false;
  e.winner = 2;
  e.standings = {{{0, 0}, {0, 240}, {0, 0}, {0, 0}}};
  EXPECT_EQ(tallyServedGame(e).over250(GameStyle::TwoFifty), SetOutcome::Lost);
}

// Seats 4 and 2 are partners, so both get the game and the block win, but the block itself goes to
// seat 2, which was on turn. For seat 1 it is a blocked loss.
TEST(ServedGameEnd, ABlockedGameWonBySeatFourCreditsTheBlockToTheSeatOnTurn) {
  ServedGameEnd e = won(GameStyle::Tavrin, true, 4);
  e.blocked = true;
  e.seatOnTurn = 2;
  const auto t = tallyServedGame(e);
  EXPECT_EQ(t.seats[3].wins, 1);
  EXPECT_EQ(t.seats[3].blockWins, 1);
  EXPECT_EQ(t.seats[1].wins, 1);
  EXPECT_EQ(t.seats[1].blockWins, 1);
  EXPECT_EQ(t.seats[1].blocks, 1);
  EXPECT_EQ(t.seats[0].losses, 1);
  EXPECT_EQ(t.outcome.cls, rules::GameClass::BlockedLoss);
}

// A tie has no winner yet still counts as a game, and the seat on turn keeps its block. Winner 0
// without a tie is not counted, and the seats stay at their defaults.
TEST(ServedGameEnd, ATieChangesOnlyTheBlockAndAWinnerOfNoSeatChangesNothing) {
  ServedGameEnd e = won(GameStyle::QuickGame, false, 0);
  e.blocked = true;
  e.tie = true;
  e.seatOnTurn = 1;
  auto t = tallyServedGame(e);
  EXPECT_TRUE(t.counted);
  EXPECT_EQ(t.seats[0].blocks, 1);
  for (const auto& s : t.seats) {
    EXPECT_EQ(s.wins + s.losses, 0);
    EXPECT_EQ(s.face, Face::None);
  }
  EXPECT_EQ(t.line, AnnouncerLine::BlockGame);

  t = tallyServedGame(won(GameStyle::Tavrin, false, 0));
  EXPECT_FALSE(t.counted);
  for (const auto& s : t.seats) EXPECT_EQ(s, rules::ServedSeatChange{});
}

TEST(ServedGameEnd, ASetLostWithoutAGameIsALoveReceivedAndAWonSetCountsTheLovesGiven) {
  ServedGameEnd e = won(GameStyle::Tavrin, false, 4);
  // Seat 4 goes from five to six games while seat 1 has none, which makes the lost set a love
  // received.
  e.standings = {{{0, 0}, {2, 0}, {1, 0}, {5, 0}}};
  auto t = tallyServedGame(e);
  EXPECT_EQ(t.setOver(), SetOutcome::Lost);
  EXPECT_EQ(t.loveReceived, 1);
  EXPECT_EQ(t.line, AnnouncerLine::TavrinGiven);

  e = won(GameStyle::Tavrin, false, 1);
  // Seats 2 and 4 have no game, which gives two loves; seat 3 has three and gives none.
  e.standings = {{{5, 0}, {0, 0}, {3, 0}, {0, 0}}};
  t = tallyServedGame(e);
  EXPECT_EQ(t.setOver(), SetOutcome::Won);
  EXPECT_EQ(t.lovesGiven, 2);
  EXPECT_TRUE(t.outcome.love);
}

}  // namespace
