#include "table/computer_seat.h"

#include "rules/board.h"
#include "rules/easy_ai.h"
#include "rules/hard_ai.h"
#include "rules/key.h"
#include "rules/lead.h"
#include "table/line_layout.h"
#include "table/start_game.h"
#include "table/tile.h"
#include "table/turns.h"

namespace table {
namespace {

constexpr double kDoubleLeadAngle = 0, kLeadAngle = 90;

obj_d_parent* heldTile(engine::World& world, int seat, int number) {
  for (const int id : world.globals.playerDomIds(seat))
    if (obj_d_parent* tile = tileById(world, id); tile && tile->number == number && tile->played == 0) return tile;
  return nullptr;
}

// The lead reads the seven tiles of the deal, in deal order.
rules::Hand dealtTiles(engine::World& world, int seat) {
  rules::Hand hand;
  for (const int id : world.globals.playerDomIds(seat))
    if (const obj_d_parent* tile = tileById(world, id)) hand.push_back(tile->number);
  return hand;
}

void play(obj_player_parent& seat, const rules::Choice& choice) {
  if (choice) commitMove(seat, *choice);
  else passTurn(seat);
}

}  // namespace

void script_findPoseAI(engine::World& world, int seat) {
  obj_startGame* game = controller(world);
  const std::optional<int> lead = rules::chooseLead(dealtTiles(world, seat), world.random.generator());
  obj_d_parent* tile = lead ? heldTile(world, seat, *lead) : nullptr;
  if (!game || !tile) return;
  tile->played = 1;
  tile->image_index = kFaceUp;
  tile->image_angle = rules::isDouble(tile->number) ? kDoubleLeadAngle : kLeadAngle;
  game->poseID = tile->id;
  world.globals.playPose = 1;
}

void script_easyAI(obj_player_parent& seat) {
  engine::World& world = seat.world();
  play(seat, rules::chooseEasyMove(heldTiles(world, seat.seatNumber()), world.globals.gameBoard,
                                   world.random.generator()));
}

void script_hardAI(obj_player_parent& seat) {
  engine::World& world = seat.world();
  play(seat, rules::chooseHardMove(heldTiles(world, seat.seatNumber()), world.globals.gameBoard));
}

void computerMove(obj_player_parent& seat) {
  if (seat.world().globals.gameDifficulty == int(common::GameDifficulty::Hard)) script_hardAI(seat);
  else script_easyAI(seat);
}

void commitMove(obj_player_parent& seat, rules::Move move) {
  engine::World& world = seat.world();
  obj_d_parent* tile = heldTile(world, seat.seatNumber(), move.tile);
  auto& g = world.globals;
  if (!tile || !rules::canPlay(g.gameBoard, move.tile, move.end)) {
    passTurn(seat);
    return;
  }
  const rules::Board before = g.gameBoard;
  const bool topNumMatches = rules::matchingHalf(move.tile, rules::openNumber(before, move.end)) == tile->top_num;
  g.gameBoard = rules::play(before, move.tile, move.end);
  tile->double_ = rules::isDouble(move.tile) ? 1 : 0;
  tile->image_angle = layingAngle(world, *tile, move.end, topNumMatches);
  tile->played = 1;
  seat.domObj = tile->id;
  seat.locX = int(move.end);
  seat.dom_left -= 1;
  tile->image_index = kFaceUp;
  if (seat.dom_left == 0 && rules::isKey(before, move.tile))
    if (obj_startGame* game = controller(world)) game->key = 1;
  seat.moveDomino = 1;
}

void passTurn(obj_player_parent& seat) {
  showPass(seat.world(), seat.seatNumber());
  seat.pass += 1;
  seat.setAlarm(seat_timer::kEndOfPass, kPassFrames);
}

}  // namespace table
