#pragma once
// The announcer's lines at the table. Each script plays its line once, at once, over whatever still
// plays, and only while the voice option is on. The lines that yield stay silent while the match's exit
// question is speaking; the end-of-game lines are kept in `currentSoundId` so that continuing or leaving
// can cut them, and some arm a timer of the controller that plays a second line once the first has
// been heard.

#include <string_view>

#include "engine/world.h"
#include "rules/announcer_choice.h"

namespace table {

void script_Double6Pose(engine::World& world);
void script_Double6Pose2(engine::World& world);
void script_pass(engine::World& world);
void script_posePass(engine::World& world);
void script_playerTurn(engine::World& world);
void script_playerPose(engine::World& world);
void script_gameWin(engine::World& world);
void script_partnerWin(engine::World& world);
void script_goodGame(engine::World& world);
void script_keyWin(engine::World& world);
void script_keyPartnerWin(engine::World& world);
void script_keySetWin(engine::World& world);
void script_keyLost(engine::World& world);
void script_keySetLost(engine::World& world);
void script_blockGame(engine::World& world);
void script_blockWin(engine::World& world);
void script_blockLoss(engine::World& world);
void script_blockSetWin(engine::World& world);
void script_blockSetLost(engine::World& world);
void script_blockLove(engine::World& world);
void script_block500Win(engine::World& world);
void script_gameLost(engine::World& world);
void script_blockGameLost(engine::World& world);
void script_setLost(engine::World& world);
void script_setLostPartners(engine::World& world);
void script_tavrinGiven(engine::World& world);

// A table line by its script's name ("script_gameWin"); false when the table has no such line.
bool announce(engine::World& world, std::string_view script);
// The script that speaks an end-of-game line.
std::string_view scriptOf(rules::AnnouncerLine line);

// The exit question's line; while it plays the lines that yield stay silent.
inline constexpr std::string_view kExitLine = "vo_exitGame";
// The love-stamp chain starts this long after the love line, on seat 4.
inline constexpr int kLoveStampStartFrames = 60;

}  // namespace table
