#pragma once
// The match controller of the table room: deals every game, opens the first one with the double six,
// starts the later ones, and keeps the match state that tiles, seats and the online relay share.

#include <string>
#include <vector>

#include "engine/instance.h"
#include "engine/world.h"

namespace table {

// Where the first tile of every game comes to rest.
inline constexpr double kCentreSpotY = 380;
double centreSpotX(engine::World& world);

// The table picture of a location (1 to 5), one background layer of the room each.
inline constexpr int kTableLocations = 5;
std::string tablePicture(int location);

// Timers of the controller.
namespace start_timer {
inline constexpr int kTally = 0, kNextGame = 1, kBlockedCaption = 2, kFirstOnlineDeal = 3, kGameWinLine = 4,
                     kPartnerWinLine = 5, kTavrinGivenLine = 6, kGoodGameLine = 7, kAllowDoubleSix = 8,
                     kDoubleSixLine = 9, kSetLostLine = 10, kBlockGameLostLine = 11;
}

class obj_startGame : public engine::Instance {
 public:
  int playMatch = 0;
  int matchResults = 0;
  std::string playerTag;
  int matchWinner = 0;  // a MatchWinner
  int loveBroken = 0;
  int key = 0;
  int setOver = 0, over500 = 0, over250 = 0;  // SetOutcome
  engine::InstanceId poseID = engine::kNoone;
  int otherPlayed = 0;
  int totPlayer = 0;
  int startGame_ = 0;
  int switchPos = 0;
  engine::InstanceId switchDom = engine::kNoone;
  int topTurnedDown = 0;
  std::vector<int> randDomino;
  std::vector<int> blockList;

  void create() override;
  void destroy() override;
  void alarm(int timer) override;
  void endStep() override;

 private:
  void showTablePicture();
  void dealAndCreateHands();
  void openWithDoubleSix();
  void glideDoubleSix();
  void firstOnlineDeal();
  void startNextGame();
  void resetForNextGame();
  void leadNextGameOnline();
  void leadNextGameSinglePlay();
  void letHumanLead();
  void restartWithDoubleSix();
  void alternateBlockedCaption();
};

// Online the server deals and keeps the turn; in single play the table does.
inline bool onlineMatch(const engine::World& world) {
  return world.globals.gameType == int(common::GameType::Online);
}

// The controller of the room, or null outside the table.
obj_startGame* controller(engine::World& world);

}  // namespace table
