#pragma once
// The one set of named values that every subsystem reads. Every value carries its default where it is
// declared, so that no path can read an unset value; `script_setGlobalVar` puts the account, character
// and match values back to these defaults.

#include <string>
#include <vector>

#include "common/settings.h"
#include "common/tile_list.h"
#include "common/trusted_authority.h"

namespace common {

struct GlobalState {
  // Room changes and transitions.
  int shaderEnabled = 0;
  int StartTransition = 0;
  int CurrentTransition = 0;
  int NewRoom = -1;
  int TransitionTime = 0;
  int TransitionSurf = -1;  // snapshot target id, -1 none
  int roomNext = -1;

  // Account, character and match: the values reset on entering the game-type screen.
  int gameType = 0;
  int gameStyle = 0;
  int pauseEvents = 0;
  int servCond = 0;
  std::string loginName;
  std::string pwd;  // held in memory only, never written anywhere
  int charCreate = 0;
  std::string userName;
  int nationality = 1;
  int rank = 0;
  int maxRankEarned = 1;
  int location = 1;
  int tileSet = 1;
  int turn = 0;
  int playSix = 0;
  int playPose = 0;
  int blockedGame = 0;
  int gamesPlayed = 0;
  double TopXPos = 0, TopYPos = 0, BottomXPos = 0, BottomYPos = 0;
  // Corner memories of the line of play; positions, so they keep the halves and quarters of a tile.
  double rotateChk = 0;
  double rotateChk_ = 0;

  // Options and audio, kept for the whole run.
  int playSound = 1;
  int playVoice = 1;
  int playMusic = 1;
  int musicPlaying = 0;
  int currentSong = 0;
  int currentSongId = 0;
  int currentSoundId = 0;
  int teamPlay = 0;
  int gameDifficulty = 1;
  int randomLocation = 0;
  std::string server_version = "1.0.1";

  // Where the game server and the account service are: the compiled-in settings, held here so that one
  // game of several in a process can be pointed at a server of its own.
  std::string bconnectip = settings::kServerHost;
  int bconnectport = settings::kServerPort;
  std::string webHost = settings::kWebHost;  // base address, ending in "/"
  std::string serviceCode = settings::kServiceCode;
  std::string trustedCa = trustedAuthority();  // the one authority both connections accept

  // The global lists: created once, cleared when reused, never freed.
  std::vector<std::string> charInfo;  // the 27 texts of the online character shown on the ranking screen
  std::vector<int> resultss;          // MatchResults of the finished match
  std::vector<int> player1, player2, player3, player4;  // tile numbers per seat
  std::vector<int> p1domID, p2domID, p3domID, p4domID;  // tile instance ids per seat, in deal order
  TileList<kLineCapacity> gameBoard;                    // pip values in chain order, two per laid tile
  // Online: the seat records of a match start or a new deal, one value a text, in the order received.
  std::vector<std::string> player_info;
  bool listsCreated = false;

  std::vector<int>& playerTiles(int seat);
  std::vector<int>& playerDomIds(int seat);
};

// Puts the Reset values back to their defaults (start-up, and every entry to the game-type screen).
void script_setGlobalVar(GlobalState& g);

// Creates (or, when they already exist, clears) the eleven global lists.
void createGlobalLists(GlobalState& g);

}  // namespace common
