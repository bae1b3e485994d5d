/*
 * Checks where a laid tile comes to rest and where the open end goes next, on the legs T1 to T4 of
 * the top end and B1 to B3 of the bottom end. The table-driven part brings a line into a given
 * state by removing or moving corner markers and writing the open end, then lays one tile and
 * compares its angle, centre, new end and leg. The other tests lay several tiles in a row, or
 * check the opening tile, the end targets and the angle table on their own. Markers and globals
 * carry the state between calls, so they must be arranged before a tile is laid.
 */
#include <gtest/gtest.h>

#include <functional>

#include "line_fixture.h"
#include "table/targets.h"

namespace {

using table::End;
using table::Leg;
using table_testing::LineOfPlay;

// Table coordinates. y grows downwards, so a tile on the upward leg T2 lowers it, as from 351.5 to
// 313.5 in the non-double case.
struct Point {
  double x, y;
};

// The line as a case finds it: which markers a case removes or moves, the open end and the corner memory.
struct Arrange {
  // A missing marker stands for a corner already turned: with upGone the top end is past T1, with
  // downGone and leftGone the bottom end is past B2. The cases name these members in designated
  // initializers, which must follow the declaration order, so reordering the members breaks the
  // cases.
  bool upGone = false, rightGone = false, leftDownGone = false, downGone = false, leftGone = false;
  // The default does nothing but is callable. An empty std::function would throw when the test
  // calls it for a case that sets no extra state.
  std::function<void(engine::World&)> also = [](engine::World&) {};
};

// The members up to topMatches are the input, the rest is what must come out. topMatches says
// which half of the tile meets the line, since that alone turns a non-double by 180 degrees.
struct LayoutCase {
  const char* name;
  Arrange arrange;
  End end;
  Point openEnd;
  int tile;
  bool topMatches;
  double angle;
  Point centre;
  Point newEnd;
  Leg legAfter;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// LayoutCase. Without it a failure would show the case as raw bytes and not by its name.
void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.name; }

template <class Marker>
void removeMarker(engine::World& w, bool gone) {
  // A false flag leaves the marker standing, so the caller can pass every flag of a case without
  // testing it first.
  if (gone) w.destroyAll<Marker>();
}

// Moves only the coordinates of the end. The leg does not follow from them, so the markers have to
// be arranged as well.
void setTop(engine::World& w, Point p) { w.globals.TopXPos = p.x, w.globals.TopYPos = p.y; }

// On the board a tile is 38 long and 19 wide. A non-double moves the end by 38 with its centre
// halfway (488, 469, 450), and a double standing across the line moves it by 19 (488, 478.5, 469).
// A non-double at a corner keeps the old leg's angle, and the new leg leaves from the side of its
// far half: centre 279 gives x 269.5, and y goes from 380 to 370.5. A corner double is left from
// the middle of its short edge, 19 from the centre.
const LayoutCase kCases[] = {
    {"T1 non-double, bottom half matches", {}, End::Top, {488, 380}, rules::tileOf(2, 3), false, 90, {469, 380},
     {450, 380}, Leg::T1},
    {"T1 non-double, top half matches", {}, End::Top, {488, 380}, rules::tileOf(3, 4), true, 270, {469, 380},
     {450, 380}, Leg::T1},
    {"T1 double stands upright one width on", {}, End::Top, {488, 380}, rules::tileOf(3, 3), true, 0, {478.5, 380},
     {469, 380}, Leg::T1},
    {"T1 corner tile turns the end up", {}, End::Top, {298, 380}, rules::tileOf(5, 6), true, 270, {279, 380},
     {269.5, 370.5}, Leg::T2},
    {"T1 corner double", {}, End::Top, {290, 380}, rules::tileOf(4, 4), true, 0, {280.5, 380}, {280.5, 361}, Leg::T2},
    {"T2 first double after the corner stays on the T1 row",
     {.upGone = true, .also = [](engine::World& w) { w.findFirst<table::obj_rightPos>()->x = 269.5; }}, End::Top,
     {269.5, 370.5}, rules::tileOf(6, 6), true, 0, {250.5, 380}, {250.5, 361}, Leg::T2},
    {"T2 non-double", {.upGone = true}, End::Top, {269.5, 351.5}, rules::tileOf(1, 2), true, 180, {269.5, 332.5},
     {269.5, 313.5}, Leg::T2},
    {"T2 corner tile turns the end right",
     {.upGone = true, .also = [](engine::World& w) { w.findFirst<table::obj_rightPos>()->x = 269.5; }}, End::Top,
     {269.5, 313.5}, rules::tileOf(1, 2), false, 0, {269.5, 294.5}, {279, 285}, Leg::T3},
    {"T2 corner double",
     {.upGone = true, .also = [](engine::World& w) { w.findFirst<table::obj_rightPos>()->x = 269.5; }}, End::Top,
     {269.5, 290}, rules::tileOf(2, 2), true, 90, {269.5, 280.5}, {288.5, 280.5}, Leg::T3},
    {"T3 first double after the corner lies across the upward leg",
     {.upGone = true,
      .rightGone = true,
      .also = [](engine::World& w) {
        // The marker is put on the row of the rightward leg, and rotateChk_ holds the x of the
        // upward leg that was just left. The double is centred on that x, not on the open end at
        // 279, and lies on top of the corner tile: 285 less 9.5 for half the tile's width and 9.5
        // for half its own is 266.
        w.findFirst<table::obj_leftDownPos>()->y = 285;
        w.globals.rotateChk_ = 269.5;
      }},
     End::Top, {279, 285}, rules::tileOf(4, 4), true, 90, {269.5, 266}, {288.5, 266}, Leg::T3},
    {"T3 corner turns down while the bottom end has not turned",
     {.upGone = true, .rightGone = true, .also = [](engine::World& w) {
        // obj_downPos is still there, so the bottom end has not turned and the top end may turn
        // down. The tile would run from 760 to 798 and so reaches the marker at x 782.
        w.findFirst<table::obj_leftDownPos>()->y = 285;
      }},
     End::Top, {760, 285}, rules::tileOf(0, 3), true, 90, {779, 285}, {788.5, 294.5}, Leg::T4},
    {"T3 corner double turns down",
     {.upGone = true, .rightGone = true, .also = [](engine::World& w) {
        w.findFirst<table::obj_leftDownPos>()->y = 285;
      }},
     End::Top, {775, 285}, rules::tileOf(0, 0), true, 0, {784.5, 285}, {784.5, 304}, Leg::T4},
    {"T3 marker goes but the end runs on right once the bottom has turned",
     {.upGone = true, .rightGone = true, .downGone = true, .also = [](engine::World& w) {
        // The same tile and end as in the non-double corner case above, but with obj_downPos gone.
        // Only the outcome differs: the end goes straight on to 798 and the leg becomes
        // T3Straight.
        w.findFirst<table::obj_leftDownPos>()->y = 285;
      }},
     End::Top, {760, 285}, rules::tileOf(0, 3), true, 90, {779, 285}, {798, 285}, Leg::T3Straight},
    {"T4 first double after the corner",
     {.upGone = true, .rightGone = true, .leftDownGone = true, .also = [](engine::World& w) {
        // Removing obj_leftDownPos is not the whole of this state. A corner turned downwards also
        // leaves topTurnedDown at 1 on the controller, so the T4 cases set both. rotateChk_ is
        // here the y of the rightward row, on which the first double is centred.
        table::controller(w)->topTurnedDown = 1;
        w.globals.rotateChk_ = 285;
      }},
     End::Top, {788.5, 294.5}, rules::tileOf(2, 2), true, 0, {807.5, 285}, {807.5, 304}, Leg::T4},
    {"T4 non-double",
     {.upGone = true, .rightGone = true, .leftDownGone = true, .also = [](engine::World& w) {
        table::controller(w)->topTurnedDown = 1;
      }},
     End::Top, {788.5, 313.5}, rules::tileOf(1, 5), false, 180, {788.5, 332.5}, {788.5, 351.5}, Leg::T4},
    {"B1 non-double", {}, End::Bottom, {526, 380}, rules::tileOf(1, 6), false, 270, {545, 380}, {564, 380}, Leg::B1},
    {"B1 corner tile turns the end down", {}, End::Bottom, {716, 380}, rules::tileOf(1, 6), true, 90, {735, 380},
     {744.5, 389.5}, Leg::B2},
    {"B1 corner double", {}, End::Bottom, {735, 380}, rules::tileOf(5, 5), true, 0, {744.5, 380}, {744.5, 399},
     Leg::B2},
    {"B2 first double after the corner stays on the B1 row", {.downGone = true}, End::Bottom, {744.5, 389.5},
     rules::tileOf(1, 1), true, 0, {763.5, 380}, {763.5, 399}, Leg::B2},
    {"B2 corner tile turns the end left",
     {.downGone = true, .also = [](engine::World& w) { w.findFirst<table::obj_leftPos>()->x = 744.5; }},
     End::Bottom, {744.5, 427.5}, rules::tileOf(3, 4), true, 0, {744.5, 446.5}, {735, 456}, Leg::B3},
    {"B2 corner double",
     {.downGone = true, .also = [](engine::World& w) { w.findFirst<table::obj_leftPos>()->x = 744.5; }},
     End::Bottom, {744.5, 460}, rules::tileOf(3, 3), true, 90, {744.5, 469.5}, {725.5, 469.5}, Leg::B3},
    {"B3 first double after the corner lies across the downward leg",
     {.downGone = true, .leftGone = true, .also = [](engine::World& w) { w.globals.rotateChk = 744.5; }},
     End::Bottom, {735, 456}, rules::tileOf(5, 5), true, 90, {744.5, 475}, {725.5, 475}, Leg::B3},
    {"B3 non-double", {.downGone = true, .leftGone = true}, End::Bottom, {706.5, 456}, rules::tileOf(2, 4), true, 270,
     {687.5, 456}, {668.5, 456}, Leg::B3},
};

class Layout : public ::testing::TestWithParam<LayoutCase> {};

// Each case gets its own room, so markers removed by one case are back for the next. The opening
// tile is there only to give a started line; the ends it sets are overwritten by the case. Exact
// comparison of doubles is sound because the expected figures are whole numbers or halves, which
// binary holds exactly.
TEST_P(Layout, LaysTheTileAndMovesTheEnd) {
  const LayoutCase& c = GetParam();
  LineOfPlay line;
  engine::World& w = line.world();
  line.open(rules::kDoubleSix);
  removeMarker<table::obj_upPos>(w, c.arrange.upGone);
  removeMarker<table::obj_rightPos>(w, c.arrange.rightGone);
  removeMarker<table::obj_leftDownPos>(w, c.arrange.leftDownGone);
  removeMarker<table::obj_downPos>(w, c.arrange.downGone);
  removeMarker<table::obj_leftPos>(w, c.arrange.leftGone);
  // Runs after the removals and looks up markers that are still standing. A case must not touch
  // here a marker that it also removes, since the lookup would find nothing to move.
  c.arrange.also(w);
  // The comma keeps both bottom assignments inside the else. Split into two statements, the second
  // would run for the top cases as well.
  if (c.end == End::Top) setTop(w, c.openEnd);
  else w.globals.BottomXPos = c.openEnd.x, w.globals.BottomYPos = c.openEnd.y;

  auto& tile = table::createTile(w, c.tile, 0, 0);
  tile.double_ = rules::isDouble(c.tile) ? 1 : 0;
  // The angle has to be asked for before the tile is laid, because laying may move the end to the
  // next leg. The 5|6 at the T1 corner needs T1's 270; asked afterwards, the end would already be
  // on T2, where the same match gives 180.
  tile.image_angle = table::layingAngle(w, tile, c.end, c.topMatches);
  table::layAtEnd(w, tile, c.end);

  EXPECT_EQ(tile.image_angle, c.angle);
  EXPECT_EQ(tile.x, c.centre.x);
  EXPECT_EQ(tile.y, c.centre.y);
  const auto& g = w.globals;
  EXPECT_EQ(c.end == End::Top ? g.TopXPos : g.BottomXPos, c.newEnd.x);
  EXPECT_EQ(c.end == End::Top ? g.TopYPos : g.BottomYPos, c.newEnd.y);
  EXPECT_EQ(table::currentLeg(w, c.end), c.legAfter);
}

// GoogleTest accepts only letters, digits and underscores in these names, and they must be unique.
// "T1 non-double, top half matches" becomes T1_non_double__top_half_matches, so two case names
// that differ only in punctuation would clash.
INSTANTIATE_TEST_SUITE_P(EveryLeg, Layout, ::testing::ValuesIn(kCases), [](const auto& info) {
  std::string name;
  // The cast matters because std::isalnum is undefined for negative values, which a plain char may
  // hold.
  for (const char* p = info.param.name; *p; ++p) name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
  return name;
});

// Plays a real chain, 3-2-1-0-4-5-6, so that the corner state comes from laying tiles and not from
// the case table. The opening 3|6 leaves the top end at 488.
TEST(LayoutCorners, CornerTilesMoveTheNextMarkerAndRememberTheLeg) {
  LineOfPlay line;
  engine::World& w = line.world();
  line.open(rules::tileOf(3, 6));
  // 3|6 leads; six tiles to the left reach obj_upPos.
  for (int t : {rules::tileOf(2, 3), rules::tileOf(1, 2), rules::tileOf(0, 1), rules::tileOf(0, 4),
                rules::tileOf(4, 5)})
    line.lay(t, End::Top);
  // Five tiles of 38 bring the end from 488 to 298, still short of the corner. The sixth takes the
  // marker away and leaves the x of the new upward leg, 279 less 9.5, in both obj_rightPos and
  // rotateChk_.
  EXPECT_TRUE(w.exists<table::obj_upPos>());
  line.lay(rules::tileOf(5, 6), End::Top);
  EXPECT_FALSE(w.exists<table::obj_upPos>());
  EXPECT_EQ(w.findFirst<table::obj_rightPos>()->x, 269.5);
  EXPECT_EQ(w.globals.rotateChk_, 269.5);

  // A double right after the corner stands on the first row, and the upward leg leaves from its top.
  const auto& six = line.lay(rules::kDoubleSix, End::Top);
  EXPECT_EQ(six.image_angle, 0);
  EXPECT_EQ(six.x, 250.5);
  EXPECT_EQ(six.y, 380);
  // The double stands beside the corner tile, 19 further left, so the upward leg now runs at 250.5
  // and the next marker has to move with it.
  EXPECT_EQ(w.findFirst<table::obj_rightPos>()->x, 250.5);
  EXPECT_EQ(w.globals.TopYPos, 361);
  EXPECT_EQ(w.globals.gameBoard.front(), 6);
}

// A double right after the upward corner lifts the rightward leg W above the line that obj_leftDownPos
// was moved to; the marker's area still meets that leg, so the top end turns down instead of running off
// the table.
TEST(LayoutCorners, TheRightwardLegLiftedByAFirstDoubleStillTurnsAtItsMarker) {
  LineOfPlay line;
  engine::World& w = line.world();
  auto& g = w.globals;
  line.open(rules::tileOf(3, 6));
  w.findFirst<table::obj_upPos>()->instance_destroy();
  w.findFirst<table::obj_rightPos>()->instance_destroy();
  // Lets a frame pass after the two markers are destroyed, before the leg is asked for.
  line.h.frames(1);
  // The top end as a non-double corner at the top of the upward leg (x 250) leaves it.
  g.rotateChk_ = 250;
  // The end leaves the right side of a corner tile centred on x 250, half a width out at 259.5.
  g.TopXPos = 250 + table::W / 2, g.TopYPos = 280;
  w.findFirst<table::obj_leftDownPos>()->y = 280;

  // Writes the open number the tile needs straight into the board, so any tile can be laid, even
  // the same one again and again, without building a matching chain. The top half then matches,
  // which gives the angle 90 on this leg.
  auto layOnTop = [&](int tile) -> table::obj_d_parent& {
    g.gameBoard.front() = rules::halvesOf(tile).top;  // the open number the tile needs
    return line.lay(tile, End::Top);
  };
  const auto& across = layOnTop(rules::tileOf(2, 2));
  EXPECT_EQ(across.image_angle, 90);
  // 280 less 9.5 and 9.5 is 261: the row now runs one tile width above the marker's y.
  EXPECT_EQ(g.TopYPos, 280 - table::H / 4 - table::W / 2);
  int laid = 0;
  // The limit of 20 ends the loop should the corner never come; the checks below then fail instead
  // of the test hanging.
  while (table::currentLeg(w, End::Top) == Leg::T3 && laid < 20) {
    layOnTop(rules::tileOf(1, 4));
    ++laid;
  }
  EXPECT_EQ(table::currentLeg(w, End::Top), Leg::T4);
  // The double centred on x 250 leaves the end at 269. Thirteen tiles bring it to 763, short of
  // 782, and the fourteenth would reach 801.
  EXPECT_EQ(laid, 14);  // the first tile whose length reaches the marker at x 782 turns the corner
  EXPECT_EQ(line.game().topTurnedDown, 1);
}

// A double opens upright and so covers half a width, 9.5, on either side of its centre. Any other
// tile lies along the row and covers half its length, 19.
TEST(LayoutOpening, TheOpeningTileSetsBothEndsAndTheTargetsStandOneTargetWidthOut) {
  struct Row {
    int tile;
    double half;
  };
  for (const Row row : {Row{rules::kDoubleSix, table::W / 2}, Row{rules::tileOf(2, 5), table::H / 2}}) {
    LineOfPlay line;
    engine::World& w = line.world();
    // The targets must exist before the opening tile is laid, because setting the opening ends
    // also places them.
    table::createEndTargets(w);
    const auto& t = line.open(row.tile);
    const double w0 = table::targetWidth(w);
    // With a width of zero the checks below could not tell a target beyond the end from one
    // standing on it.
    ASSERT_GT(w0, 0);
    EXPECT_EQ(w.globals.TopXPos, t.x - row.half);
    EXPECT_EQ(w.globals.BottomXPos, t.x + row.half);
    EXPECT_EQ(w.globals.TopYPos, 380);
    EXPECT_EQ(w.findFirst<table::obj_addTop>()->x, t.x - row.half - w0);
    EXPECT_EQ(w.findFirst<table::obj_addBottom>()->x, t.x + row.half + w0);
  }
}

// The second argument picks the end, 1 for the top and 2 for the bottom. The last row expects no
// movement, as only the top end has a fourth leg.
TEST(LayoutTargets, EachLegPutsItsTargetOneTargetWidthBeyondTheEnd) {
  LineOfPlay line;
  engine::World& w = line.world();
  table::createEndTargets(w);
  // Four different values, so that a swapped axis or the wrong end shows in the result.
  w.globals.TopXPos = 100, w.globals.TopYPos = 200, w.globals.BottomXPos = 300, w.globals.BottomYPos = 400;
  const double d = table::targetWidth(w);
  struct Row {
    void (*place)(engine::World&, int);
    int which;
    Point top, bottom;
  };
  const Row rows[] = {
      {table::script_setAddButtons, 1, {100 - d, 200}, {0, 0}},
      {table::script_setAddButtons, 2, {0, 0}, {300 + d, 400}},
      {table::script_setAddButtons2, 1, {100, 200 - d}, {0, 0}},
      {table::script_setAddButtons2, 2, {0, 0}, {300, 400 + d}},
      {table::script_setAddButtons3, 1, {100 + d, 200}, {0, 0}},
      {table::script_setAddButtons3, 2, {0, 0}, {300 - d, 400}},
      {table::script_setAddButtons4, 1, {100, 200 + d}, {0, 0}},
      {table::script_setAddButtons4, 2, {0, 0}, {0, 0}},
  };
  for (const Row& row : rows) {
    auto* top = w.findFirst<table::obj_addTop>();
    auto* bottom = w.findFirst<table::obj_addBottom>();
    // Both targets go back to 0 before each row. The end that was not asked for must still be at 0
    // afterwards, which shows that it was left alone.
    top->x = top->y = bottom->x = bottom->y = 0;
    row.place(w, row.which);
    EXPECT_EQ(top->x, row.top.x);
    EXPECT_EQ(top->y, row.top.y);
    EXPECT_EQ(bottom->x, row.bottom.x);
    EXPECT_EQ(bottom->y, row.bottom.y);
  }
}

TEST(LayoutAngles, TheAngleTableOfEveryLeg) {
  struct Row {
    Leg leg;
    double topMatches, bottomMatches, asDouble, firstDouble;
  };
  // The two angles of a non-double lie 180 apart and the two of a double 90 apart. The first
  // double after a corner takes the angle a double had on the leg before it: on T2 it is 0, as on
  // T1, because it still stands on the old row.
  const Row rows[] = {
      {Leg::T1, 270, 90, 0, 90},  {Leg::T2, 180, 0, 90, 0}, {Leg::T3, 90, 270, 0, 90},
      {Leg::T4, 0, 180, 90, 0},   {Leg::T3Straight, 90, 270, 0, 90}, {Leg::B1, 90, 270, 0, 90},
      {Leg::B2, 0, 180, 90, 0},   {Leg::B3, 270, 90, 0, 90},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(table::layingAngle(r.leg, false, true, false), r.topMatches);
    EXPECT_EQ(table::layingAngle(r.leg, false, false, false), r.bottomMatches);
    EXPECT_EQ(table::layingAngle(r.leg, true, true, false), r.asDouble);
    EXPECT_EQ(table::layingAngle(r.leg, true, true, true), r.firstDouble);
  }
}

}  // namespace
