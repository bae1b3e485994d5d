/*
 * Works out where each tile lands on the winding line and moves that end of the line along. The
 * leg an end is on is not stored: currentLeg infers it from which corner markers still exist, so
 * destroying a marker is what turns the corner. layAtEnd drives the work, choosing one of the
 * placement helpers, then storing the new end and moving its target. Positions pass between turns
 * through the TopXPos, TopYPos, BottomXPos and BottomYPos globals, with rotateChk_ and rotateChk
 * remembering where a corner was turned. A tile's angle has to be set before layAtEnd, as the
 * overlap test uses it.
 */
#include "table/line_layout.h"

#include "table/markers.h"
#include "table/start_game.h"
#include "table/targets.h"

namespace table {
namespace {

struct Point {
  double x, y;
};

// Screen coordinates: y grows downwards, so T2, which runs up, has -1.
Point direction(Leg leg) {
  switch (leg) {
    case Leg::T1: case Leg::B3: return {-1, 0};
    case Leg::T2: return {0, -1};
    case Leg::T4: case Leg::B2: return {0, 1};
    case Leg::T3: case Leg::T3Straight: case Leg::B1: return {1, 0};
  }
  return {0, 0};
}

engine::Instance* markerOf(engine::World& world, Leg leg) {
  switch (leg) {
    case Leg::T1: return world.findFirst<obj_upPos>();
    case Leg::T2: return world.findFirst<obj_rightPos>();
    case Leg::T3: return world.findFirst<obj_leftDownPos>();
    case Leg::B1: return world.findFirst<obj_downPos>();
    case Leg::B2: return world.findFirst<obj_leftPos>();
    default: return nullptr;
  }
}

// Height of the first row, which the T2 and B2 corner checks measure from; the centre spot stands
// in when the opening tile cannot be found.
double openingY(engine::World& world) {
  const obj_startGame* game = controller(world);
  const engine::Instance* opening = game ? world.find(game->poseID) : nullptr;
  return opening ? opening->y : kCentreSpotY;
}

void moveTarget(engine::World& world, End end) {
  const int which = end == End::Top ? 1 : 2;
  switch (currentLeg(world, end)) {
    case Leg::T1: case Leg::B1: script_setAddButtons(world, which); break;
    case Leg::T2: case Leg::B2: script_setAddButtons2(world, which); break;
    case Leg::T3: case Leg::T3Straight: case Leg::B3: script_setAddButtons3(world, which); break;
    case Leg::T4: script_setAddButtons4(world, which); break;
  }
}

// Where a tile goes and where the end moves to.
struct Placement {
  Point centre;
  Point newEnd;
};

// Size is the tile's extent along the leg: H for a non-double, W for a double lying across. On T1
// from (300, 372) with H = 38 the centre is (281, 372) and the new end (262, 372).
Placement alongLeg(Point end, Leg leg, double size) {
  const Point d = direction(leg);
  return {{end.x + d.x * size / 2, end.y + d.y * size / 2}, {end.x + d.x * size, end.y + d.y * size}};
}

// At a corner the tile still lies along the old leg, but the line leaves from the side of its
// outer half. On T1 from (300, 372) the tile covers x 262 to 300, its outer half is centred on
// 271.5, and the new end is (271.5, 362.5) on its upper edge.
Placement placeNonDouble(engine::World& world, Leg leg, Point e, bool corner) {
  auto& g = world.globals;
  if (!corner) return alongLeg(e, leg, H);
  Placement p = alongLeg(e, leg, H);
  switch (leg) {
    case Leg::T1:
      p.newEnd = {e.x - 3 * H / 4, e.y - W / 2};
      // The next marker is shifted into the column the line now climbs, otherwise the coming leg
      // could pass beside it. The same x is kept for the T3 corner check.
      world.findFirst<obj_rightPos>()->x = g.rotateChk_ = p.newEnd.x;
      break;
    case Leg::T2:
      p.newEnd = {e.x + W / 2, e.y - 3 * H / 4};
      world.findFirst<obj_leftDownPos>()->y = p.newEnd.y;
      break;
    case Leg::T3:
      // The top end turns down only while the bottom end has not turned. Otherwise p stays the
      // straight placement, and with its marker gone the leg becomes T3Straight. From here
      // rotateChk_ holds the row's y for T4, no longer a column's x.
      if (world.exists<obj_downPos>()) {
        g.rotateChk_ = e.y;
        p.newEnd = {e.x + 3 * H / 4, e.y + W / 2};
        controller(world)->topTurnedDown = 1;
      }
      break;
    case Leg::B1:
      p.newEnd = {e.x + 3 * H / 4, e.y + W / 2};
      world.findFirst<obj_leftPos>()->x = g.rotateChk = p.newEnd.x;
      break;
    case Leg::B2: p.newEnd = {e.x - W / 2, e.y + 3 * H / 4}; break;
    default: break;
  }
  return p;
}

// A double lies across the old leg, so the line leaves from the middle of its short end, H / 2
// from the row. That differs from the W / 2 a non-double leaves, which is how isFirstAfterCorner
// tells the two apart.
Placement placeDoubleAtCorner(engine::World& world, Leg leg, Point e) {
  auto& g = world.globals;
  switch (leg) {
    case Leg::T1: {
      const Placement p{{e.x - W / 2, e.y}, {e.x - W / 2, e.y - H / 2}};
      world.findFirst<obj_rightPos>()->x = g.rotateChk_ = p.newEnd.x;
      return p;
    }
    case Leg::T2: {
      const Placement p{{e.x, e.y - W / 2}, {e.x + H / 2, e.y - W / 2}};
      world.findFirst<obj_leftDownPos>()->y = p.newEnd.y;
      return p;
    }
    case Leg::T3:
      if (!world.exists<obj_downPos>()) return alongLeg(e, leg, W);
      g.rotateChk_ = e.y;
      controller(world)->topTurnedDown = 1;
      return {{e.x + W / 2, e.y}, {e.x + W / 2, e.y + H / 2}};
    case Leg::B1: {
      const Placement p{{e.x + W / 2, e.y}, {e.x + W / 2, e.y + H / 2}};
      world.findFirst<obj_leftPos>()->x = g.rotateChk = p.newEnd.x;
      return p;
    }
    case Leg::B2: return {{e.x, e.y + W / 2}, {e.x - H / 2, e.y + W / 2}};
    default: return alongLeg(e, leg, W);
  }
}

// The first double after a non-double corner continues the old leg one step beyond the corner tile.
Placement placeFirstDoubleAfterCorner(engine::World& world, Leg leg, Point e) {
  auto& g = world.globals;
  switch (leg) {
    case Leg::T2: {
      // From the end (271.5, 362.5) left by a corner tile, x is 271.5 - 9.5 - 9.5 = 252.5, just
      // past that tile's outer edge at 262. The double stands centred on the old row at y 372 and
      // the line goes on from its top at 353. The marker and rotateChk_ follow to the new column.
      const double x = e.x - H / 4 - W / 2;
      world.findFirst<obj_rightPos>()->x = g.rotateChk_ = x;
      return {{x, e.y + W / 2}, {x, e.y - W / 2}};
    }
    case Leg::T3: return {{e.x - W / 2, e.y - H / 4 - W / 2}, {e.x + W / 2, e.y - H / 4 - W / 2}};
    case Leg::T4: return {{e.x + H / 4 + W / 2, e.y - W / 2}, {e.x + H / 4 + W / 2, e.y + W / 2}};
    case Leg::B2: {
      const double x = e.x + H / 4 + W / 2;
      world.findFirst<obj_leftPos>()->x = g.rotateChk = x;
      return {{x, e.y - W / 2}, {x, e.y + W / 2}};
    }
    case Leg::B3: return {{e.x + W / 2, e.y + H / 4 + W / 2}, {e.x - W / 2, e.y + H / 4 + W / 2}};
    default: return alongLeg(e, leg, W);
  }
}

}  // namespace

// Markers are tested in the order the end meets them, so the first one still present names the
// leg. The last legs have no marker.
Leg currentLeg(engine::World& world, End end) {
  if (end == End::Top) {
    if (world.exists<obj_upPos>()) return Leg::T1;
    if (world.exists<obj_rightPos>()) return Leg::T2;
    if (world.exists<obj_leftDownPos>()) return Leg::T3;
    const obj_startGame* game = controller(world);
    return game && game->topTurnedDown == 1 ? Leg::T4 : Leg::T3Straight;
  }
  if (world.exists<obj_downPos>()) return Leg::B1;
  if (world.exists<obj_leftPos>()) return Leg::B2;
  return Leg::B3;
}

// Compares doubles exactly, which works because the ends move by halves and quarters of W and H.
// With the opening at y 372, a T2 end at 362.5 was left by a non-double corner, while a double
// leaves 353.
bool isFirstAfterCorner(engine::World& world, Leg leg) {
  const auto& g = world.globals;
  switch (leg) {
    case Leg::T2: return g.TopYPos == openingY(world) - W / 2;
    case Leg::T3: return g.TopXPos == g.rotateChk_ + W / 2;
    case Leg::T4: return g.TopYPos == g.rotateChk_ + W / 2;
    case Leg::B2: return g.BottomYPos == openingY(world) + W / 2;
    case Leg::B3: return g.BottomXPos == g.rotateChk - W / 2;
    default: return false;
  }
}

// The matching half points back along the line: on T1, running left, a matching top half is turned
// to the right by 270.
double layingAngle(Leg leg, bool isDouble, bool topNumMatches, bool firstAfterCorner) {
  struct Row {
    double topMatches, bottomMatches, asDouble, firstDouble;
  };
  auto row = [&]() -> Row {
    switch (leg) {
      case Leg::T1: case Leg::B3: return {270, 90, 0, 90};
      case Leg::T2: return {180, 0, 90, 0};
      case Leg::T3: case Leg::T3Straight: case Leg::B1: return {90, 270, 0, 90};
      case Leg::T4: case Leg::B2: return {0, 180, 90, 0};
    }
    return {0, 0, 0, 0};
  }();
  if (isDouble) return firstAfterCorner ? row.firstDouble : row.asDouble;
  return topNumMatches ? row.topMatches : row.bottomMatches;
}

double layingAngle(engine::World& world, const obj_d_parent& tile, End end, bool topNumMatches) {
  const Leg leg = currentLeg(world, end);
  const bool isDouble = tile.top_num == tile.bottom_num;
  return layingAngle(leg, isDouble, topNumMatches, isDouble && isFirstAfterCorner(world, leg));
}

void layAtEnd(engine::World& world, obj_d_parent& tile, End end) {
  auto& g = world.globals;
  const Leg leg = currentLeg(world, end);
  const Point e = end == End::Top ? Point{g.TopXPos, g.TopYPos} : Point{g.BottomXPos, g.BottomYPos};
  engine::Instance* marker = markerOf(world, leg);
  auto overlapsMarker = [&](Point at) {
    return marker && tile.boundingBoxAt(at.x, at.y, tile.image_angle, kBoardScale, kBoardScale)
                         .overlaps(marker->boundingBox());
  };

  Placement p;
  bool corner = false;
  if (tile.double_ == 0) {
    corner = overlapsMarker(alongLeg(e, leg, H).centre);
    p = placeNonDouble(world, leg, e, corner);
  } else {
    // Tested at the open end, a double reaches only 9.5 past it instead of 19, so on these legs it
    // turns the corner later than at its real place.
    const bool testAtEnd = leg == Leg::T2 || leg == Leg::T3 || leg == Leg::B2;
    corner = overlapsMarker(testAtEnd ? e : alongLeg(e, leg, W).centre);
    if (corner) p = placeDoubleAtCorner(world, leg, e);
    else if (isFirstAfterCorner(world, leg)) p = placeFirstDoubleAfterCorner(world, leg, e);
    else p = alongLeg(e, leg, W);
  }
  // Has to precede moveTarget, which asks currentLeg again and would otherwise still get the old
  // leg.
  if (corner) marker->instance_destroy();

  tile.x = p.centre.x, tile.y = p.centre.y;
  if (end == End::Top) g.TopXPos = p.newEnd.x, g.TopYPos = p.newEnd.y;
  else g.BottomXPos = p.newEnd.x, g.BottomYPos = p.newEnd.y;
  moveTarget(world, end);
}

// An upright double reaches 9.5 to each side of its centre, a crosswise tile 19.
void setOpeningEnds(engine::World& world, const obj_d_parent& opening) {
  auto& g = world.globals;
  const double half = opening.top_num == opening.bottom_num ? W / 2 : H / 2;
  g.TopXPos = opening.x - half, g.BottomXPos = opening.x + half;
  g.TopYPos = g.BottomYPos = opening.y;
  script_setAddButtons(world, 0);
}

}  // namespace table
