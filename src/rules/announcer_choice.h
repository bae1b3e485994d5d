#pragma once
// Which announcer line opens the end of a game, from its outcome as the local side sees it. The names
// are those of the announcer's scripts (`script_gameWin` is GameWin).

#include "common/types.h"

namespace rules {

enum class GameClass { Won, Lost, BlockedWin, BlockedLoss, BlockedTie };

enum class AnnouncerLine {
  BlockGame, BlockLove, BlockSetLost, BlockLoss, BlockSetWin, Block500Win, BlockWin,
  TavrinGiven, KeySetWin, GoodGame, KeyPartnerWin, KeyWin, PartnerWin, GameWin,
  KeySetLost, SetLostPartners, SetLost, KeyLost, GameLost,
};

struct GameOutcome {
  GameClass cls = GameClass::BlockedTie;
  bool key = false;
  bool byPartner = false;  // the local side won because seat 3 went out
  bool partners = false;
  bool love = false;       // a set won with a love given, or lost with a love received
  common::SetOutcome set = common::SetOutcome::NotOver;     // Tavrin, Straight 6
  common::SetOutcome target = common::SetOutcome::NotOver;  // 250 or 500
};

AnnouncerLine chooseAnnouncerLine(const GameOutcome& outcome);

}  // namespace rules
