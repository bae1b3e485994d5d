#include "table/seats.h"

namespace table {

void obj_player_parent::resetForNewGame() {
  dom_left = 7;
  block_count = 0;
  played = 0;
  moveDomino = 0;
  domObj = engine::kNoone;
  locX = 0;
  ctr = 0;
  playWinAnimation = playLossAnimation = playPassAnimation = 0;
}

void obj_player1::resetForNewGame() {
  obj_player_parent::resetForNewGame();
  noMatchTiles = 0;
}

obj_player_parent* seat(engine::World& world, int number) {
  switch (number) {
    case 1: return world.findFirst<obj_player1>();
    case 2: return world.findFirst<obj_player2>();
    case 3: return world.findFirst<obj_player3>();
    case 4: return world.findFirst<obj_player4>();
    default: return nullptr;
  }
}

}  // namespace table
