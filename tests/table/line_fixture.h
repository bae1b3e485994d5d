#pragma once
// A bare line of play: the corner markers and a controller that deals nothing, so that a test lays
// tiles exactly where it wants them.

#include "rules/board.h"
#include "support/harness.h"
#include "table/line_layout.h"
#include "table/markers.h"
#include "table/start_game.h"
#include "table/tile.h"

namespace table_testing {

class LineOfPlay {
 public:
  testing_support::Harness h{false};

  LineOfPlay() {
    h.rooms.add("line", [](engine::RoomBuilder& room) {
      table::createCornerMarkers(room.world());
      room.place<table::obj_startGame>(0, 0);
    });
    h.start("line");
  }

  engine::World& world() { return *h.world; }

  // A fresh line for the next game in the same room.
  void clear() {
    world().destroyAll<table::obj_d_parent>();
    world().destroyAll<table::obj_dir_parent>();
    h.frames(1);
    table::createCornerMarkers(world());
    auto& g = world().globals;
    g.gameBoard.clear();
    g.TopXPos = g.TopYPos = g.BottomXPos = g.BottomYPos = 0;
    g.rotateChk = g.rotateChk_ = 0;
    game().topTurnedDown = 0;
  }
  table::obj_startGame& game() { return *table::controller(world()); }

  // The opening tile at the centre spot, as any lead lands.
  table::obj_d_parent& open(int tile) {
    auto& t = table::createTile(world(), tile, table::centreSpotX(world()), table::kCentreSpotY);
    t.played = 1;
    t.image_angle = rules::isDouble(tile) ? 0 : 90;
    t.setScale(table::kBoardScale);
    game().poseID = t.id;
    world().globals.gameBoard = rules::play({}, tile, rules::End::Top);
    table::setOpeningEnds(world(), t);
    return t;
  }

  // Lays a tile as every mover does: the values, the angle for the end as it stands, then the layout.
  table::obj_d_parent& lay(int tile, table::End end) {
    auto& g = world().globals;
    auto& t = table::createTile(world(), tile, 0, 0);
    const bool topMatches = rules::matchingHalf(tile, rules::openNumber(g.gameBoard, end)) == t.top_num;
    g.gameBoard = rules::play(g.gameBoard, tile, end);
    t.played = 1;
    t.double_ = rules::isDouble(tile) ? 1 : 0;
    t.setScale(table::kBoardScale);
    t.image_angle = table::layingAngle(world(), t, end, topMatches);
    table::layAtEnd(world(), t, end);
    return t;
  }
};

}  // namespace table_testing
