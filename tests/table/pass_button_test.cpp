/*
 * Presses the human seat's pass button on a landed table and follows the pass until the turn moves
 * on. humanStuck gives a table where nothing in seat 1's hand fits the line, pressPass clicks the
 * button, and the tests read the button, the seat and its bubble as frames go by. Recorded
 * collects banners and spoken lines through the global match hooks; it is built after the table,
 * so nothing from the setup gets into its lists.
 */
#include <gtest/gtest.h>

#include <functional>

#include "common/sprite_catalog.h"
#include "engine/effects.h"
#include "table/pass_button.h"
#include "table/seat_marks.h"
#include "turn_fixture.h"

namespace {

using table_testing::RecordingClient;
using table_testing::TurnTable;

struct Recorded {
  std::vector<std::string> banners, lines;
  Recorded() {
    // The text and the frame count are joined, so one string compare checks both, as in "Pose
    // Pass!/60".
    table::matchHooks().banner = [this](engine::World&, const std::string& text, int frames) {
      banners.push_back(text + "/" + std::to_string(frames));
    };
    table::matchHooks().announce = [this](engine::World&, const std::string& line) { lines.push_back(line); };
  }
};

// Clicks the middle of the button, taking its x and y as the sprite's top left corner. ASSERT_NE
// leaves this helper alone, so the calling test would still run on after it.
void pressPass(TurnTable& t) {
  const table::obj_passBtn& button = *t.world().findFirst<table::obj_passBtn>();
  const common::SpriteInfo* info = common::findSprite(button.sprite_index);
  ASSERT_NE(info, nullptr);
  t.h().click(button.x + info->width / 2.0, button.y + info->height / 2.0);
}

table::obj_passBtn& button(TurnTable& t) { return *t.world().findFirst<table::obj_passBtn>(); }

// The human on turn, holding nothing that fits the line.
TurnTable humanStuck(bool onlyTheOpening) {
  TurnTable t = TurnTable::landed(1, 1);
  t.openEndsOn(t.missingNumber(1), onlyTheOpening);
  // Runs after the ends are set, so that the pass check meets the new line. The refusal rows alter
  // the table later still, so the press has to go by the table as it is then.
  table::script_passEffectChk(t.world());
  return t;
}

TEST(PassButton, RefusesWithoutAMessageAndTakesPressesAgainAtOnce) {
  struct Row {
    const char* what;
    std::function<void(TurnTable&)> arrange;
  };
  // Each row spoils one condition of a pass that would otherwise be allowed.
  const Row rows[] = {
      {"a held tile fits",
       [](TurnTable& t) { t.openEndsOn(rules::halvesOf(table::heldTiles(t.world(), 1).front()).top, false); }},
      {"another seat is on turn", [](TurnTable& t) { t.g().turn = 3; }},
      {"the line is empty", [](TurnTable& t) { t.g().gameBoard.clear(); }},
      {"the human leads", [](TurnTable& t) { t.room->human().pose = 1; }},
      {"the double six is still gliding", [](TurnTable& t) { t.g().playSix = 1; }},
      {"a lead is still gliding", [](TurnTable& t) { t.g().playPose = 1; }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    TurnTable t = humanStuck(false);
    row.arrange(t);
    Recorded recorded;
    pressPass(t);
    EXPECT_EQ(button(t).passCheck_, 0);
    EXPECT_EQ(t.room->human().pass, 0);
    EXPECT_EQ(t.room->human().playPassAnimation, 0);
    EXPECT_FALSE(table::passBubbleOf(t.world(), 1)->visible);
    EXPECT_TRUE(recorded.lines.empty());
    EXPECT_LE(button(t).alarmValue(0), 0) << "no end of a pass is on its way";
  }
}

TEST(PassButton, APassShowsTheBubbleForSixtyFramesCountsOnceAndHandsTheTurnOn) {
  TurnTable t = humanStuck(false);
  Recorded recorded;
  auto& human = t.room->human();
  pressPass(t);
  EXPECT_EQ(button(t).passCheck_, 1);
  EXPECT_TRUE(table::passBubbleOf(t.world(), 1)->visible);
  EXPECT_EQ(human.playPassAnimation, 1);
  // The pass uses up the no-match flag.
  EXPECT_EQ(human.noMatchTiles, 0);
  EXPECT_EQ(recorded.lines, std::vector<std::string>{"script_pass"});
  EXPECT_TRUE(recorded.banners.empty());
  // The first pass is still showing, so three more presses must leave the count at 1.
  for (int again = 0; again < 3; ++again) pressPass(t);
  EXPECT_EQ(human.pass, 1);
  t.h().until([&] { return t.g().turn != 1; }, 100);
  EXPECT_EQ(t.g().turn, 2);
  EXPECT_FALSE(table::passBubbleOf(t.world(), 1)->visible);
  EXPECT_EQ(human.playPassAnimation, 0);
  EXPECT_EQ(button(t).passCheck_, 0);
  EXPECT_EQ(human.pass, 1);
}

TEST(PassButton, TheTurnMovesOnSixtyFramesAfterThePass) {
  TurnTable t = humanStuck(false);
  pressPass(t);  // the press frame, then the release frame that passes
  // The release frame started the pass, so 59 frames leave it one short and the 60th moves the
  // turn from 1 to 2.
  t.h().frames(59);
  EXPECT_EQ(t.g().turn, 1);
  t.h().frames(1);
  EXPECT_EQ(t.g().turn, 2);
}

TEST(PassButton, APassOnTheOpeningTileAloneIsAPosePass) {
  TurnTable t = humanStuck(true);
  Recorded recorded;
  pressPass(t);
  EXPECT_EQ(recorded.banners, std::vector<std::string>{"Pose Pass!/60"});
  EXPECT_EQ(recorded.lines, std::vector<std::string>{"script_posePass"});
}

TEST(PassButton, SparklesWhileTheHumanHasNothingToPlayAndStopsAfterThePass) {
  TurnTable t = humanStuck(false);
  auto effects = [&] { return t.world().count<engine::Effect>(); };
  std::vector<long> rings, bursts;  // the frames on which each kind appears
  for (int frame = 0; frame < 60; ++frame) {
    t.h().frames(1);
    t.world().forEach<engine::Effect>([&](const engine::Effect& e) {
      // An effect lives for several frames; looking at age 0 alone counts it once, on the frame it
      // appears.
      if (e.age != 0) return;
      EXPECT_EQ(e.depth, engine::kBelowDepth);
      const bool ring = e.kind == engine::EffectKind::Ellipse;
      EXPECT_EQ(e.colour, ring ? table::kSparkleRing : table::kSparkleBurst);
      (ring ? rings : bursts).push_back(frame);
    });
  }
  // Both kinds start on frame 0. Over 60 frames a ring every 15 gives 60 / 15 = 4, and a burst
  // every 10 gives 60 / 10 = 6.
  EXPECT_EQ(rings, (std::vector<long>{0, 15, 30, 45}));
  EXPECT_EQ(bursts, (std::vector<long>{0, 10, 20, 30, 40, 50}));
  pressPass(t);
  // Long enough for the effects already on the table to run out; a new one would keep the count
  // above 0.
  t.h().frames(40);
  EXPECT_EQ(effects(), 0);
}

TEST(PassButton, OnlineThePassGoesToTheServerOnce) {
  TurnTable t = humanStuck(false);
  auto& client = t.world().instance_create<RecordingClient>(0, 0);
  t.g().gameType = int(common::GameType::Online);
  auto& human = t.room->human();
  human.player = 222;
  // Online the local seat is on turn when the client's currentTurn equals its player code, hence
  // 222 in both.
  client.currentTurn = 222;
  human.noMatchTiles = 1;
  pressPass(t);
  EXPECT_EQ(client.passes, 1);
  EXPECT_EQ(human.played, 1);
  EXPECT_EQ(human.pass, 1);
  t.h().frames(60);
  EXPECT_EQ(t.g().turn, 1) << "online the server hands the turn on";
  EXPECT_FALSE(table::passBubbleOf(t.world(), 1)->visible);
}

}  // namespace
