#pragma once
// The four seats of the table, with the fields the controller, the tiles and the line of play use.
// Seat 1 is the local player at the bottom; seats 2, 3 and 4 sit right, top and left.

#include <string>

#include "engine/instance.h"
#include "engine/world.h"

namespace table {

// What moves a tile of a computer seat or of a remote player onto the line.
struct Mover {
  engine::InstanceId domObj = engine::kNoone;  // the tile
  int locX = 0;                                // its end: 0 top, 1 bottom
  int moveDomino = 0;                          // 1 while it glides
};

class obj_player_parent : public engine::Instance, public Mover {
 public:
  int player = 0;  // SeatNumber in single play, SeatCode online
  std::string playerTag;
  int dom_left = 7;
  int block_count = 0;
  int played = 0;
  int pose = 0;  // 1 while the seat leads with a tile of its choice
  int ctr = 0;
  int wins = 0, losses = 0;
  int playWinAnimation = 0, playLossAnimation = 0, playPassAnimation = 0;

  // Back to the state of a fresh deal.
  virtual void resetForNewGame();
};

class obj_player1 : public obj_player_parent {
 public:
  int noMatchTiles = 0;
  int movingDomino = 0;  // 1 while a hand tile is dragged
  void resetForNewGame() override;
};
class obj_player2 : public obj_player_parent {};
class obj_player3 : public obj_player_parent {};
class obj_player4 : public obj_player_parent {};

// The seat numbered 1 to 4, or null when it is not in the room.
obj_player_parent* seat(engine::World& world, int number);

}  // namespace table
