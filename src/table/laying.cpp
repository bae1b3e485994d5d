/*
 * Puts a seat's chosen tile into play. heldTile finds it among the seat's tiles, then
 * startLeadGlide opens the line with it or layOnLine joins it to a line already begun. Both turn
 * it and mark it played but leave its position alone.
 */
#include "table/laying.h"

#include "rules/board.h"
#include "table/line_layout.h"
#include "table/start_game.h"

namespace table {
namespace {
constexpr double kDoubleLeadAngle = 0, kLeadAngle = 90;
}

obj_d_parent* heldTile(engine::World& world, int seat, int number) {
  for (const int id : world.globals.playerDomIds(seat))
    if (obj_d_parent* tile = tileById(world, id); tile && tile->number == number && tile->played == 0) return tile;
  return nullptr;
}

bool layOnLine(engine::World& world, obj_d_parent& tile, rules::Move move) {
  auto& g = world.globals;
  if (!rules::canPlay(g.gameBoard, move.tile, move.end) || g.gameBoard.empty()) return false;
  // The copy keeps the open number the tile has to match, because play replaces the board with one
  // whose end has moved on.
  const rules::Board before = g.gameBoard;
  const bool topNumMatches = rules::matchingHalf(move.tile, rules::openNumber(before, move.end)) == tile.top_num;
  g.gameBoard = rules::play(before, move.tile, move.end);
  tile.double_ = rules::isDouble(move.tile) ? 1 : 0;
  tile.image_angle = layingAngle(world, tile, move.end, topNumMatches);
  tile.played = 1;
  tile.playerHand = 0;
  tile.image_index = kFaceUp;
  return true;
}

void startLeadGlide(engine::World& world, obj_d_parent& tile) {
  tile.played = 1;
  tile.image_index = kFaceUp;
  tile.image_angle = rules::isDouble(tile.number) ? kDoubleLeadAngle : kLeadAngle;
  // openingY in the line layout finds the opening tile by this id.
  if (obj_startGame* game = controller(world)) game->poseID = tile.id;
  world.globals.playPose = 1;
}

}  // namespace table
