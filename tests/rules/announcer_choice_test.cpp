/*
 * Checks which announcer line is chosen for the outcome of a finished game. The rules form a
 * priority list in which several conditions can hold at once, so the cases are picked to show
 * which one wins. Each case pairs an outcome, built by a short helper, with the one line expected
 * for it.
 */
#include <gtest/gtest.h>

#include "rules/announcer_choice.h"

namespace {

using common::SetOutcome;
using rules::AnnouncerLine;
using rules::GameClass;
using rules::GameOutcome;

struct LineCase {
  GameOutcome outcome;
  AnnouncerLine line;
};

class AnnouncerTest : public testing::TestWithParam<LineCase> {};

TEST_P(AnnouncerTest, TakesTheFirstRowThatApplies) {
  EXPECT_EQ(rules::chooseAnnouncerLine(GetParam().outcome), GetParam().line);
}

constexpr SetOutcome kWon = SetOutcome::Won, kLost = SetOutcome::Lost, kNot = SetOutcome::NotOver;

// Takes four bools in a row, so the compiler does not notice two of them swapped. Their order is
// key, byPartner, partners, love.
GameOutcome o(GameClass cls, bool key, bool byPartner, bool partners, bool love, SetOutcome set, SetOutcome target) {
  return {cls, key, byPartner, partners, love, set, target};
}

// The cases are grouped by game class, and within a group the more specific outcomes come before
// the plain one. For a won game, love with a won set gives TavrinGiven even though key is also
// true; without love the same outcome gives KeySetWin. KeyPartnerWin needs both key and byPartner,
// since key with partners alone gives KeyWin. For a lost set, key outranks partners, so KeySetLost
// comes before SetLostPartners. A lost target does not change the line of a plain lost game: key
// decides between KeyLost and GameLost with or without it.
INSTANTIATE_TEST_SUITE_P(
    Rows, AnnouncerTest,
    testing::Values(LineCase{o(GameClass::BlockedTie, false, false, false, false, kNot, kNot), AnnouncerLine::BlockGame},
                    LineCase{o(GameClass::BlockedLoss, false, false, false, true, kLost, kNot), AnnouncerLine::BlockLove},
                    LineCase{o(GameClass::BlockedLoss, false, false, false, false, kLost, kNot), AnnouncerLine::BlockSetLost},
                    LineCase{o(GameClass::BlockedLoss, false, false, false, false, kNot, kLost), AnnouncerLine::BlockLoss},
                    LineCase{o(GameClass::BlockedWin, false, false, false, true, kWon, kNot), AnnouncerLine::BlockLove},
                    LineCase{o(GameClass::BlockedWin, false, false, false, false, kWon, kNot), AnnouncerLine::BlockSetWin},
                    LineCase{o(GameClass::BlockedWin, false, false, false, false, kNot, kWon), AnnouncerLine::Block500Win},
                    LineCase{o(GameClass::BlockedWin, false, false, false, false, kNot, kNot), AnnouncerLine::BlockWin},
                    LineCase{o(GameClass::Won, true, false, false, true, kWon, kNot), AnnouncerLine::TavrinGiven},
                    LineCase{o(GameClass::Won, true, false, false, false, kWon, kNot), AnnouncerLine::KeySetWin},
                    LineCase{o(GameClass::Won, false, false, false, false, kNot, kWon), AnnouncerLine::GoodGame},
                    LineCase{o(GameClass::Won, true, true, true, false, kNot, kNot), AnnouncerLine::KeyPartnerWin},
                    LineCase{o(GameClass::Won, true, false, true, false, kNot, kNot), AnnouncerLine::KeyWin},
                    LineCase{o(GameClass::Won, false, true, true, false, kNot, kNot), AnnouncerLine::PartnerWin},
                    LineCase{o(GameClass::Won, false, false, false, false, kNot, kNot), AnnouncerLine::GameWin},
                    LineCase{o(GameClass::Lost, false, false, false, true, kLost, kNot), AnnouncerLine::TavrinGiven},
                    LineCase{o(GameClass::Lost, true, false, true, false, kLost, kNot), AnnouncerLine::KeySetLost},
                    LineCase{o(GameClass::Lost, false, false, true, false, kLost, kNot), AnnouncerLine::SetLostPartners},
                    LineCase{o(GameClass::Lost, false, false, false, false, kLost, kNot), AnnouncerLine::SetLost},
                    LineCase{o(GameClass::Lost, true, false, false, false, kNot, kLost), AnnouncerLine::KeyLost},
                    LineCase{o(GameClass::Lost, false, false, false, false, kNot, kLost), AnnouncerLine::GameLost},
                    LineCase{o(GameClass::Lost, true, false, false, false, kNot, kNot), AnnouncerLine::KeyLost},
                    LineCase{o(GameClass::Lost, false, false, false, false, kNot, kNot), AnnouncerLine::GameLost}));

}  // namespace
