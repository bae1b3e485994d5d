/*
 * Moves tiles that the human did not drag, one check per frame, and settles the game state when
 * they arrive. movePose brings the opening tile to the centre spot, script_moveDomino a later one
 * to its open end; both wait on glideTowards and then pass the turn on or report the landing to
 * the server client.
 */
#include "table/glide.h"

#include <cmath>

#include "shell/sound_effects.h"
#include "table/line_layout.h"
#include "table/match_hooks.h"
#include "table/start_game.h"
#include "table/table_client.h"
#include "table/targets.h"

namespace table {
bool glideTowards(obj_d_parent& tile, double x, double y) {
  const double dx = x - tile.x, dy = y - tile.y;
  // Arrival neither stops nor places the tile: the caller must set position, speed and depth. From
  // 50 pixels away, nine steps leave 5, and that counts as arrived.
  if (std::hypot(dx, dy) <= kGlideSpeed) return true;
  // The front depth doubles as the sign that the glide has begun, so speed and direction are set
  // once. A landing must restore the depth, or the tile's next glide would not start.
  if (!tile.inFront()) {
    tile.depth = kTileFrontDepth;
    if (tile.playerHand != 1) tile.setScale(kBoardScale);
    tile.speed = kGlideSpeed;
    tile.direction = std::atan2(-dy, dx) * 180.0 / M_PI;  // counter-clockwise, y grows downwards
  }
  return false;
}

void landOpeningTile(engine::World& world, obj_d_parent& tile) {
  auto& g = world.globals;
  tile.x = centreSpotX(world), tile.y = kCentreSpotY;
  tile.speed = 0;
  tile.depth = kTileDepth;
  tile.setScale(kBoardScale);
  tile.image_index = kFaceUp;
  tile.playerHand = 0;  // on the line now, even when it came from the human's hand
  shell::script_dominoSound(world);
  g.gameBoard.push_back(tile.top_num);
  g.gameBoard.push_back(tile.bottom_num);
  if (onlineMatch(world)) {
    if (obj_startGame* game = controller(world)) game->otherPlayed = 1;
    if (TableClient* client = findTableClient(world)) client->SendMoveShown();
  } else {
    if (obj_player_parent* s = seat(world, g.turn)) s->dom_left -= 1;
    // Seats run 1 to 4 and wrap: 3 % 4 + 1 is 4, and 4 % 4 + 1 is 1.
    g.turn = g.turn % 4 + 1;
    if (g.turn == 1) {
      callHook(matchHooks().passCheck, world);
      showEndTargets(world, true);
    }
  }
  setOpeningEnds(world, tile);
}

void movePose(engine::World& world, engine::InstanceId openingTile) {
  obj_d_parent* tile = tileById(world, openingTile);
  if (!tile || !glideTowards(*tile, centreSpotX(world), kCentreSpotY)) return;
  // Cleared before landing, as are the seats' pose flags, so the opening is over once the turn
  // passes on.
  world.globals.playPose = 0;
  world.forEach<obj_player_parent>([](obj_player_parent& s) { s.pose = 0; });
  landOpeningTile(world, *tile);
}

void script_moveDomino(engine::World& world, Mover& mover, int seat) {
  obj_d_parent* tile = tileById(world, mover.domObj);
  if (!tile) {
    // Without its tile the move is dropped, or the mover would wait for ever.
    mover.moveDomino = 0;
    return;
  }
  const auto& g = world.globals;
  const End end = mover.locX == 0 ? End::Top : End::Bottom;
  const double endX = end == End::Top ? g.TopXPos : g.BottomXPos;
  const double endY = end == End::Top ? g.TopYPos : g.BottomYPos;
  if (!glideTowards(*tile, endX, endY)) return;

  tile->x = endX, tile->y = endY;
  tile->speed = 0;
  tile->depth = kTileDepth;
  shell::script_dominoSound(world);
  layAtEnd(world, *tile, end);
  // Cleared before the turn step runs, so that a move started from there is not wiped out.
  mover.moveDomino = 0;
  if (seat != 0) {
    callHook(matchHooks().turnStep, world);
  } else {
    if (obj_startGame* game = controller(world)) game->otherPlayed = 1;
    if (TableClient* client = findTableClient(world)) client->SendMoveShown();
  }
}

}  // namespace table
