/*
 * Maps a finished game to one announcer line: the class of the outcome selects a helper, and the
 * first test that matches there decides. The order of the tests is therefore the priority, with
 * love ahead of everything else.
 */
#include "rules/announcer_choice.h"

namespace rules {
namespace {

using common::SetOutcome;

AnnouncerLine blockedLoss(const GameOutcome& o) {
  if (o.love) return AnnouncerLine::BlockLove;
  if (o.set == SetOutcome::Lost) return AnnouncerLine::BlockSetLost;
  return AnnouncerLine::BlockLoss;
}

AnnouncerLine blockedWin(const GameOutcome& o) {
  if (o.love) return AnnouncerLine::BlockLove;
  if (o.set == SetOutcome::Won) return AnnouncerLine::BlockSetWin;
  if (o.target == SetOutcome::Won) return AnnouncerLine::Block500Win;
  return AnnouncerLine::BlockWin;
}

AnnouncerLine won(const GameOutcome& o) {
  if (o.love) return AnnouncerLine::TavrinGiven;
  // A finished set or target hides who went out: with key and byPartner both true this gives
  // KeySetWin, and KeyPartnerWin only while neither is won.
  if (o.set == SetOutcome::Won || o.target == SetOutcome::Won) return o.key ? AnnouncerLine::KeySetWin : AnnouncerLine::GoodGame;
  if (o.key) return o.byPartner ? AnnouncerLine::KeyPartnerWin : AnnouncerLine::KeyWin;
  return o.byPartner ? AnnouncerLine::PartnerWin : AnnouncerLine::GameWin;
}

AnnouncerLine lost(const GameOutcome& o) {
  if (o.love) return AnnouncerLine::TavrinGiven;
  if (o.set == SetOutcome::Lost) {
    // A key outranks partners, which matters only for a set lost without one.
    if (o.key) return AnnouncerLine::KeySetLost;
    return o.partners ? AnnouncerLine::SetLostPartners : AnnouncerLine::SetLost;
  }
  return o.key ? AnnouncerLine::KeyLost : AnnouncerLine::GameLost;
}

}  // namespace

AnnouncerLine chooseAnnouncerLine(const GameOutcome& outcome) {
  switch (outcome.cls) {
    case GameClass::BlockedTie: return AnnouncerLine::BlockGame;
    case GameClass::BlockedLoss: return blockedLoss(outcome);
    case GameClass::BlockedWin: return blockedWin(outcome);
    case GameClass::Won: return won(outcome);
    case GameClass::Lost: return lost(outcome);
  }
  // Reached only by a value outside the enumerators, which is treated like a tie.
  return AnnouncerLine::BlockGame;
}

}  // namespace rules
