/*
 * Empties the board and all four seats' tile and id lists together with the turn, blocked and
 * position globals, and leaves everything untouched under any other game type.
 */
#include "table/clean_up.h"

#include "common/types.h"

namespace table {

void script_cleanUp(engine::World& world) {
  auto& g = world.globals;
  if (g.gameType != int(common::GameType::SinglePlayer) && g.gameType != int(common::GameType::Online)) return;
  g.gameBoard.clear();
  for (int seat = 1; seat <= 4; ++seat) {
    g.playerTiles(seat).clear();
    g.playerDomIds(seat).clear();
  }
  g.playSix = g.playPose = g.blockedGame = g.turn = g.gamesPlayed = 0;
  g.TopXPos = g.TopYPos = g.BottomXPos = g.BottomYPos = 0;
  g.rotateChk = g.rotateChk_ = 0;
}

}  // namespace table
