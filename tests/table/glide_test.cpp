/*
 * Runs tile glides frame by frame and checks the path, the moment of landing and what the landing
 * hands on. A mover names the tile in domObj and the end of the line in locX; setting moveDomino
 * to 1 starts the glide, which lasts until the script clears it. For a tile added to a line, the
 * board list is updated before the glide, and the end position moves on at the landing. The match
 * hooks are shared state, so each test clears them first and again at the end.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "line_fixture.h"
#include "table_fixture.h"
#include "table/glide.h"
#include "table/match_hooks.h"
#include "table/seats.h"
#include "table/targets.h"

namespace {

using table_testing::LineOfPlay;

// Runs the mover's glide each frame at the end step, as a seat does.
class TestMover : public engine::Instance, public table::Mover {
 public:
  int seatNumber = 2;
  void endStep() override {
    if (moveDomino == 1) table::script_moveDomino(world(), *this, seatNumber);
  }
};

TEST(Glide, ATileLandsOnTheFirstFrameWithinFivePixelsAndThenTakesItsPlaceOnTheLine) {
  struct Row {
    double distance;
    int framesToLand;  // frames from the first step of the glide
  };
  // The first frame sets the speed, and later ones move the tile 5 before the script looks again:
  // from 12 it sees 12, 7 and then 2, which lands on frame 3. From 100 it sees 5 on frame 20, and
  // exactly 5 still counts as near enough.
  for (const Row row : {Row{3, 1}, Row{5, 1}, Row{12, 3}, Row{100, 20}}) {
    LineOfPlay line;
    engine::World& w = line.world();
    table::matchHooks() = {};
    int turnSteps = 0;
    table::matchHooks().turnStep = [&](engine::World&) { ++turnSteps; };
    line.open(rules::kDoubleSix);
    table::createEndTargets(w);
    // Copied now because the landing moves BottomXPos on by a tile length, and the assertions
    // below need the old end.
    const double endX = w.globals.BottomXPos, endY = w.globals.BottomYPos;
    auto& tile = table::createTile(w, rules::tileOf(2, 6), endX + row.distance, endY);
    tile.image_angle = 270;
    tile.played = 1;
    w.globals.gameBoard = rules::playBottom(w.globals.gameBoard, tile.number);
    auto& mover = w.instance_create<TestMover>(0, 0);
    mover.domObj = tile.id;
    mover.locX = 1;
    mover.moveDomino = 1;

    int frames = 0;
    double last = row.distance;
    while (mover.moveDomino == 1 && frames < 100) {
      line.h.frames(1);
      ++frames;
      if (mover.moveDomino == 1) {
        const double d = std::hypot(tile.x - endX, tile.y - endY);
        // The first frame leaves the tile in place, so d equals last there and the small tolerance
        // lets it pass.
        EXPECT_LT(d, last + 1e-9) << "no step away from the end";
        EXPECT_GT(d, table::kGlideSpeed) << "within a step it should have landed";
        EXPECT_EQ(tile.depth, table::kTileFrontDepth);
        last = d;
      }
    }
    EXPECT_EQ(frames, row.framesToLand) << "from " << row.distance;
    EXPECT_EQ(tile.speed, 0);
    EXPECT_EQ(tile.depth, table::kTileDepth);
    // Landed on the end point, then moved half a tile on along the leg.
    EXPECT_EQ(tile.x, endX + table::H / 2);
    EXPECT_EQ(tile.y, endY);
    EXPECT_EQ(w.globals.BottomXPos, endX + table::H);
    EXPECT_EQ(turnSteps, 1);
    // The hook holds a reference to the local turnSteps, so it must go before that variable does.
    table::matchHooks() = {};
  }
}

// Online the client glides a relayed tile: on landing it reports the move shown and leaves the turn to
// the server.
TEST(Glide, ARelayedTileLandsAndIsReportedShownWithoutATurnStep) {
  LineOfPlay line;
  engine::World& w = line.world();
  table::matchHooks() = {};
  int turnSteps = 0;
  table::matchHooks().turnStep = [&](engine::World&) { ++turnSteps; };
  w.globals.gameType = int(common::GameType::Online);
  line.open(rules::kDoubleSix);
  table::createEndTargets(w);
  const double endX = w.globals.TopXPos, endY = w.globals.TopYPos;
  // 40 across and 30 down make a slanted path of 50 pixels, so both coordinates have to arrive.
  auto& tile = table::createTile(w, rules::tileOf(3, 6), endX - 40, endY - 30);
  tile.setScale(table::kBoardScale);
  tile.image_angle = 90;
  tile.played = 1;
  w.globals.gameBoard = rules::play(w.globals.gameBoard, tile.number, table::End::Top);
  auto& client = w.instance_create<table_testing::RecordingClient>(0, 0);
  client.domObj = tile.id;
  client.locX = 0;
  client.moveDomino = 1;
  for (int frame = 0; frame < 100 && client.moveDomino == 1; ++frame) {
    table::script_moveDomino(w, client, 0);
    line.h.frames(1);
  }
  EXPECT_EQ(client.moveDomino, 0);
  EXPECT_EQ(client.movesShown, 1);
  EXPECT_EQ(line.game().otherPlayed, 1);
  EXPECT_EQ(turnSteps, 0);
  EXPECT_EQ(tile.x, endX - table::H / 2);
  EXPECT_EQ(tile.y, endY);
  EXPECT_EQ(w.globals.TopXPos, endX - table::H);
  table::matchHooks() = {};
}

TEST(Glide, AComputersLeadGlidesToTheCentreSetsTheEndsAndHandsTheTurnOn) {
  testing_support::Harness h;
  table::matchHooks() = {};
  int passChecks = 0;
  table::matchHooks().passCheck = [&](engine::World&) { ++passChecks; };
  h.g().gameType = int(common::GameType::SinglePlayer);
  h.start("room0");
  engine::World& w = *h.world;
  h.until([&] { return h.g().playSix == 0; }, 1000);

  // Seat 4 won the last game and leads with its third tile.
  auto* game = table::controller(w);
  game->matchWinner = int(common::MatchWinner::Player4);
  // Takes the place of the computer's choice and leaves what the glide starts from: the tile
  // marked played and turned, its id in poseID and playPose at 1.
  table::matchHooks().chooseLead = [&](engine::World& world, int seat) {
    auto& lead = *table::tileById(world, world.globals.playerDomIds(seat)[2]);
    lead.played = 1;
    lead.image_index = table::kFaceUp;
    lead.image_angle = rules::isDouble(lead.number) ? 0 : 90;
    table::controller(world)->poseID = lead.id;
    world.globals.playPose = 1;
  };
  game->setAlarm(table::start_timer::kNextGame, 1);
  h.frames(1);
  auto& lead = *table::tileById(w, game->poseID);
  EXPECT_EQ(table::seat(w, 4)->pose, 1);
  ASSERT_TRUE(h.until([&] { return h.g().playPose == 0; }, 1000));
  EXPECT_EQ(lead.x, 507);
  EXPECT_EQ(lead.y, 380);
  EXPECT_EQ(lead.image_xscale, table::kBoardScale);
  EXPECT_EQ(h.g().gameBoard, (std::vector<int>{lead.top_num, lead.bottom_num}));
  EXPECT_EQ(table::seat(w, 4)->pose, 0);
  EXPECT_EQ(table::seat(w, 4)->dom_left, 6);
  EXPECT_EQ(h.g().turn, 1);
  // The counter has run since before the room started, so this 1 covers the opening double six as
  // well as the lead.
  EXPECT_EQ(passChecks, 1);
  EXPECT_TRUE(w.findFirst<table::obj_addTop>()->visible);
  // A double stands upright and takes W along the line, while other tiles lie lengthwise and take
  // H: the ends come to 497.5 and 516.5, or to 488 and 526.
  const double half = rules::isDouble(lead.number) ? table::W / 2 : table::H / 2;
  EXPECT_EQ(h.g().TopXPos, 507 - half);
  EXPECT_EQ(h.g().BottomXPos, 507 + half);
  table::matchHooks() = {};
}

}  // namespace
