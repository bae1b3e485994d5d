/*
 * Drives `room0` frame by frame through the moments around the start of a game: the double six
 * gliding to the centre, the clean-up and deal for the next game, and the captions and spoken
 * lines that run on timers. The timed tests set the controller's fields and an alarm by hand, then
 * run the frames it needs to fire. What the table reports outwards is caught by lambdas in
 * `matchHooks()`; building a `TableRoom` resets those hooks, so they are plugged in only after the
 * room exists. In the online test a `RecordingClient` placed in the room supplies the turn code.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "table/markers.h"
#include "table/seat_marks.h"
#include "table_fixture.h"

namespace {

using table_testing::RecordingClient;
using table_testing::TableRoom;

TEST(DoubleSixOpening, GlidesNoEarlierThanOneSecondLandsOnTheCentreAndHandsTheTurnOn) {
  struct Row {
    int holder;
    int nextTurn;
  };
  // One row for each possible holder. The turn goes to the next seat up and wraps, so holder 4
  // hands it to seat 1, the human.
  for (const Row row : {Row{1, 2}, Row{2, 3}, Row{3, 4}, Row{4, 1}}) {
    auto room = TableRoom::withDoubleSixHeldBy(row.holder);
    int passChecks = 0;
    table::matchHooks().passCheck = [&](engine::World&) { ++passChecks; };
    auto& six = room->six();
    const double homeX = six.x, homeY = six.y;
    room->h.frames(60);  // the room's first second
    EXPECT_EQ(six.x, homeX);
    EXPECT_EQ(six.y, homeY);

    // The distance to the centre may shrink or stay equal from one frame to the next but never
    // grow, which catches an overshoot that a check of the final position would miss.
    double lastDistance = std::hypot(six.x - 507, six.y - 380);
    while (room->g().playSix == 1) {
      room->h.frames(1);
      const double d = std::hypot(six.x - 507, six.y - 380);
      ASSERT_LE(d, lastDistance) << "the glide overshot";
      lastDistance = d;
      // Asked again because the frame just run may have landed the tile, and landing switches it
      // to board scale. In flight only the human's tile is still at hand scale.
      if (room->g().playSix == 1) {
        EXPECT_EQ(six.image_xscale, row.holder == 1 ? table::kHandScale : table::kBoardScale);
      }
    }
    EXPECT_EQ(six.x, 507);
    EXPECT_EQ(six.y, 380);
    EXPECT_EQ(six.image_xscale, table::kBoardScale);
    EXPECT_EQ(six.image_index, table::kFaceUp);
    EXPECT_EQ(six.depth, table::kTileDepth);
    EXPECT_EQ(room->g().gameBoard, (std::vector<int>{6, 6}));
    // The holder was dealt seven tiles and has now played one.
    EXPECT_EQ(table::seat(room->world(), row.holder)->dom_left, 6);
    EXPECT_EQ(room->g().turn, row.nextTurn);
    // The open ends lie 9.5 either side of the centre: 507 - 9.5 = 497.5 and 507 + 9.5 = 516.5.
    EXPECT_EQ(room->g().TopXPos, 497.5);
    EXPECT_EQ(room->g().BottomXPos, 516.5);
    const bool humanNext = row.nextTurn == 1;
    // With holder 4 the turn passes to seat 1, so the pass check runs once and both targets show.
    // For the other three holders neither happens.
    EXPECT_EQ(passChecks, humanNext ? 1 : 0);
    EXPECT_EQ(room->world().findFirst<table::obj_addTop>()->visible, humanNext);
    EXPECT_EQ(room->world().findFirst<table::obj_addBottom>()->visible, humanNext);
    // The top target stands one target width to the left of the open end, and it is placed there
    // even while hidden.
    EXPECT_EQ(room->world().findFirst<table::obj_addTop>()->x, 497.5 - table::targetWidth(room->world()));
    EXPECT_EQ(room->world().count<table::obj_dMask>(), row.holder == 1 ? 1 : 0);
  }
}

TEST(TablePicture, TheChosenLocationShowsItsTableAndHidesTheOthers) {
  struct Row {
    int location, shown;
  };
  for (const Row row : {Row{1, 1}, Row{3, 3}, Row{5, 5}, Row{0, 1}, Row{9, 1}}) {
    // Uses the bare harness because `location` has to be set before `room0` starts, and
    // `TableRoom` starts the room in its constructor. The hooks are therefore cleared by hand.
    testing_support::Harness h;
    table::matchHooks() = {};
    h.g().gameType = int(common::GameType::SinglePlayer);
    h.g().location = row.location;
    h.start("room0");
    std::vector<std::string> visible;
    for (const engine::BackgroundLayer& layer : h.world->roomSetup().backgrounds)
      if (layer.visible) visible.push_back(layer.sprite);
    // Comparing the whole list also proves that exactly one layer is visible. Locations 0 and 9
    // have no table of their own here and fall back to table 1.
    EXPECT_EQ(visible, std::vector<std::string>{table::tablePicture(row.shown)}) << "location " << row.location;
  }
}

// Ends a game in single play the way the continue button hands over, and starts the next.
void nextGame(TableRoom& room, common::MatchWinner winner, int loveBroken = 0) {
  // Lets the first opening finish, so a `playSix` of 1 seen afterwards can only come from the new
  // game.
  room.sixLanded();
  room.game().matchWinner = int(winner);
  room.game().loveBroken = loveBroken;
  room.game().matchResults = 1;
  room.game().playMatch = 0;
  // The alarm is due after one frame, so the frame run next does the whole hand-over before the
  // caller looks.
  room.game().setAlarm(table::start_timer::kNextGame, 1);
  room.h.frames(1);
}

TEST(NextGame, ClearsTheTableDealsAfreshAndPutsTheMarkersBack) {
  TableRoom room;
  // Planted so that the clean-up has a stamp to remove.
  room.world().instance_create<table::obj_loveStamp>(34, 314);
  nextGame(room, common::MatchWinner::Player2);
  auto& w = room.world();
  EXPECT_FALSE(w.exists<table::obj_loveStamp>());
  EXPECT_EQ(w.count<table::obj_d_parent>(), 28);  // no placeholder, no tile of the last game
  EXPECT_EQ(w.count<table::obj_dir_parent>(), 5);
  EXPECT_EQ(w.findFirst<table::obj_leftDownPos>()->x, 782);
  EXPECT_EQ(w.count<table::obj_add_parent>(), 2);
  // The first game's opening left {6, 6} here. Seat 2 won and leads with a tile of its choice, so
  // no double six is laid and the line stays empty.
  EXPECT_TRUE(room.g().gameBoard.empty());
  EXPECT_EQ(room.game().playMatch, 1);
  EXPECT_EQ(room.game().matchResults, 0);
  EXPECT_EQ(room.game().matchWinner, 0);
  // Four hands of seven account for the 28 tiles counted above.
  for (int s = 1; s <= 4; ++s) EXPECT_EQ(table::seat(w, s)->dom_left, 7);
}

TEST(NextGame, TheWinnerLeadsOrTheDoubleSixOpensAgain) {
  struct Row {
    const char* what;
    common::MatchWinner winner;
    int loveBroken;
    // Read only when `doubleSix` is false, as is `leaderSeat`.
    int turn;          // 0: the double six's holder
    int leaderSeat;    // the seat whose pose is set, 0 none
    bool doubleSix;
    bool banner;
  };
  const Row rows[] = {
      {"human won", common::MatchWinner::Player1, 0, 1, 1, false, false},
      {"seat 3 won", common::MatchWinner::Player3, 0, 3, 3, false, false},
      {"tied block", common::MatchWinner::DoubleSixRestart, 0, 0, 0, true, false},
      {"love broken", common::MatchWinner::DoubleSixRestart, 1, 0, 0, true, true},
  };
  for (const Row& row : rows) {
    TableRoom room;
    std::vector<std::string> banners, lines;
    std::vector<int> leads;
    table::matchHooks().banner = [&](engine::World&, const std::string& text, int frames) {
      banners.push_back(text + "/" + std::to_string(frames));
    };
    table::matchHooks().announce = [&](engine::World&, const std::string& line) { lines.push_back(line); };
    table::matchHooks().chooseLead = [&](engine::World&, int seat) { leads.push_back(seat); };
    nextGame(room, row.winner, row.loveBroken);
    auto& w = room.world();
    SCOPED_TRACE(row.what);
    EXPECT_EQ(room.g().playSix, row.doubleSix ? 1 : 0);
    // The recorder joins text and duration, so "Love Broken!/60" checks both the words and the 60
    // frames in one comparison.
    EXPECT_EQ(banners, row.banner ? std::vector<std::string>{"Love Broken!/60"} : std::vector<std::string>{});
    EXPECT_EQ(room.game().loveBroken, 0);
    if (row.doubleSix) {
      EXPECT_EQ(room.game().startGame_, 1);
      EXPECT_EQ(room.six().image_index, table::kFaceUp);
      EXPECT_EQ(room.game().poseID, room.six().id);
      // The recorder was already listening during the first game's opening, so only the last line
      // is compared and not the whole list.
      EXPECT_EQ(lines.back(), "script_Double6Pose2");
      EXPECT_TRUE(room.sixLanded());
      EXPECT_EQ(room.g().gameBoard, (std::vector<int>{6, 6}));
    } else {
      EXPECT_EQ(room.g().turn, row.turn);
      EXPECT_EQ(table::seat(w, row.leaderSeat)->pose, 1);
    }
    const auto* top = w.findFirst<table::obj_addTop>();
    const bool humanLeads = row.winner == common::MatchWinner::Player1;
    // In the double six rows this is read after the landing, when the target shows if seat 1 is
    // next. Those rows thus need a deal that does not give the six to seat 4, which a changed
    // default seed could upset.
    EXPECT_EQ(top->visible, humanLeads);
    EXPECT_FALSE(w.findFirst<table::obj_addBottom>()->visible);
    if (humanLeads) {
      // With no tile on the line yet, the leader gets a single target at the exact centre, and the
      // bottom one stays hidden.
      EXPECT_EQ(top->x, 507);
      EXPECT_EQ(top->y, 380);
      EXPECT_EQ(lines.back(), "script_playerPose");
    }
    // Only a computer seat is asked to choose its lead. The human picks a tile, and the double six
    // needs no choice.
    EXPECT_EQ(leads, row.winner == common::MatchWinner::Player3 ? std::vector<int>{3} : std::vector<int>{});
  }
}

TEST(BlockedCaption, AlternatesWithTheWinnersCaptionEverySecondUntilTheNextGame) {
  struct Row {
    common::MatchWinner winner;
    const char* caption;
  };
  for (const Row row : {Row{common::MatchWinner::Player2, "Player 2 Wins"},
                        Row{common::MatchWinner::DoubleSixRestart, "Tie Game"}}) {
    TableRoom room;
    // The caption is built from the winning seat's tag, "Player 2" plus " Wins". A tie has no such
    // seat and shows a fixed text.
    table::seat(room.world(), 2)->playerTag = "Player 2";
    auto& game = room.game();
    game.matchResults = 1;
    game.matchWinner = int(row.winner);
    game.playerTag = "Blocked Game";
    game.setAlarm(table::start_timer::kBlockedCaption, 60);
    room.h.frames(60);
    EXPECT_EQ(game.playerTag, row.caption);
    // 59 frames without a change and a swap on the next one show that the timer has rearmed itself
    // for another 60.
    room.h.frames(59);
    EXPECT_EQ(game.playerTag, row.caption);
    room.h.frames(1);
    EXPECT_EQ(game.playerTag, "Blocked Game");
    game.matchResults = 0;  // the next game has started
    room.h.frames(120);
    EXPECT_EQ(game.playerTag, "Blocked Game");
  }
}

TEST(FollowUpLines, EachTimerSpeaksItsLine) {
  struct Row {
    int timer;
    int teamPlay;
    const char* line;
  };
  // The set-lost timer appears twice because `teamPlay` picks between its two lines.
  const Row rows[] = {
      {table::start_timer::kGameWinLine, 0, "script_gameWin"},
      {table::start_timer::kPartnerWinLine, 1, "script_partnerWin"},
      {table::start_timer::kTavrinGivenLine, 0, "script_tavrinGiven"},
      {table::start_timer::kGoodGameLine, 0, "script_goodGame"},
      {table::start_timer::kSetLostLine, 0, "script_setLost"},
      {table::start_timer::kSetLostLine, 1, "script_setLostPartners"},
      {table::start_timer::kBlockGameLostLine, 0, "script_blockGameLost"},
  };
  TableRoom room;
  room.h.frames(60);  // past the opening line
  std::vector<std::string> lines;
  table::matchHooks().announce = [&](engine::World&, const std::string& line) { lines.push_back(line); };
  for (const Row& row : rows) {
    // All rows share one room, so the lines of the previous row must go before the next alarm is
    // set.
    lines.clear();
    room.g().teamPlay = row.teamPlay;
    room.game().setAlarm(row.timer, 3);
    room.h.frames(3);
    EXPECT_EQ(lines, std::vector<std::string>{row.line}) << row.timer;
  }
}

TEST(OnlineNextGame, TheServersTurnCodeDecidesTheLead) {
  struct Row {
    const char* what;
    int turnCode;
    bool humanLeads;
    bool doubleSix;
    bool banner;
    bool winsCleared;
  };
  const Row rows[] = {
      {"local seat leads", 222, true, false, false, false},
      {"love broken", common::turn_code::kLoveBroken, false, true, true, true},
      {"tie", common::turn_code::kTie, false, true, false, false},
      {"a remote seat leads", 333, false, false, false, false},
  };
  for (const Row& row : rows) {
    TableRoom room(common::GameType::Online);
    SCOPED_TRACE(row.what);
    auto& w = room.world();
    std::vector<std::string> banners;
    table::matchHooks().banner = [&](engine::World&, const std::string& text, int) { banners.push_back(text); };
    auto& client = w.instance_create<RecordingClient>(0, 0);
    // The human's `player` is set to 222 below, so code 222 gives it the lead, while 333 matches
    // no local seat and leaves the table waiting. The two `turn_code` values bring back the double
    // six.
    client.currentTurn = row.turnCode;
    client.winner = 333;
    room.human().player = 222;
    // Starts every seat above zero so that clearing the wins can be told from leaving them alone.
    // Only a broken love clears them; a tie keeps the 2.
    for (int s = 1; s <= 4; ++s) table::seat(w, s)->wins = 2;
    room.g().userName = "ann";
    room.human().playerTag = "ann";
    room.g().player_info = {"222", "ann", "0", "1", "2", "3", "4", "5", "6"};
    room.game().setAlarm(table::start_timer::kNextGame, 2);
    room.h.frames(2);
    EXPECT_EQ(room.human().pose, row.humanLeads ? 1 : 0);
    EXPECT_EQ(w.findFirst<table::obj_addTop>()->visible, row.humanLeads);
    EXPECT_EQ(room.g().playSix, row.doubleSix ? 1 : 0);
    EXPECT_EQ(banners.size(), row.banner ? 1u : 0u);
    EXPECT_EQ(table::seat(w, 3)->wins, row.winsCleared ? 0 : 2);
    EXPECT_EQ(client.winner, 0);
    if (row.doubleSix) {
      // The code is used up once the double six opening has begun.
      EXPECT_EQ(client.currentTurn, common::turn_code::kNoTurn);
    }
  }
}

}  // namespace
