#pragma once
// The end of each game and of the match: the continue button that starts the next game or, once the
// game style's goal is reached, hands the match's figures to the results screen; the exit button with
// its question; and leaving the match by Yes.

#include <vector>

#include "engine/world.h"
#include "shell/button.h"

namespace table {

inline constexpr double kContinueX = 52, kContinueY = 68;
inline constexpr int kNextGameFrames = 6, kNextPointsGameFrames = 5;
inline constexpr int kStatsCloseFrames = 2;

class obj_contBtn : public shell::Button {
 public:
  void create() override;
  void draw() override;

 protected:
  void act() override;

 private:
  void continueSinglePlay();
  void endMatch();
};

class obj_exitBtn : public shell::Button {
 public:
  int dspDialog = 0;  // 1 while its question is open
  int dspEffect = 0;

  void create() override;

 protected:
  void act() override;
};

// MatchResults of the local seat as the match ends: the style, wins, losses, blocks, block wins,
// passes, key wins, then the loves given and received, or the points.
std::vector<int> matchResults(engine::World& world);

// Yes to "Exit current match?": the match is left without writing anything of the game in play.
void leaveMatch(engine::World& world);

// The exit question's Yes, No and OK rows of the table room.
void registerMatchEndRows();

}  // namespace table
