/*
 * Resets the account, character and match values, empties the global lists, and finds a seat's
 * lists by its number. All of it works on the GlobalState passed in and keeps no state of its own.
 */
#include "common/global_state.h"

#include <stdexcept>

namespace common {

void script_setGlobalVar(GlobalState& g) {
  // A fresh GlobalState supplies the values, so the defaults live only in the header. A field not
  // copied below, such as an option or the server address, keeps its value through a reset.
  const GlobalState defaults;
  g.gameType = defaults.gameType;
  g.gameStyle = defaults.gameStyle;
  g.pauseEvents = defaults.pauseEvents;
  g.servCond = defaults.servCond;
  g.loginName = defaults.loginName;
  g.pwd = defaults.pwd;
  g.charCreate = defaults.charCreate;
  g.userName = defaults.userName;
  g.nationality = defaults.nationality;
  g.rank = defaults.rank;
  g.maxRankEarned = defaults.maxRankEarned;
  g.location = defaults.location;
  g.tileSet = defaults.tileSet;
  g.turn = defaults.turn;
  g.playSix = defaults.playSix;
  g.playPose = defaults.playPose;
  g.blockedGame = defaults.blockedGame;
  g.gamesPlayed = defaults.gamesPlayed;
  g.TopXPos = defaults.TopXPos;
  g.TopYPos = defaults.TopYPos;
  g.BottomXPos = defaults.BottomXPos;
  g.BottomYPos = defaults.BottomYPos;
  g.rotateChk = defaults.rotateChk;
  g.rotateChk_ = defaults.rotateChk_;
}

// Leaves `player_info` as it is.
void createGlobalLists(GlobalState& g) {
  g.charInfo.clear();
  g.resultss.clear();
  for (int seat = 1; seat <= 4; ++seat) {
    g.playerTiles(seat).clear();
    g.playerDomIds(seat).clear();
  }
  g.gameBoard.clear();
  g.listsCreated = true;
}

// Returns the list itself, not a copy, so changes reach the global state; seat 0 or 5 throws.
std::vector<int>& GlobalState::playerTiles(int seat) {
  switch (seat) {
    case 1: return player1;
    case 2: return player2;
    case 3: return player3;
    case 4: return player4;
  }
  throw std::out_of_range("seat must be 1 to 4");
}

std::vector<int>& GlobalState::playerDomIds(int seat) {
  switch (seat) {
    case 1: return p1domID;
    case 2: return p2domID;
    case 3: return p3domID;
    case 4: return p4domID;
  }
  throw std::out_of_range("seat must be 1 to 4");
}

}  // namespace common
