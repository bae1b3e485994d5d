#include <gtest/gtest.h>

#include <algorithm>

#include "rules/tiles.h"
#include "shell/cursor_mask.h"
#include "shell/dialogs.h"
#include "shell/magnified_view.h"
#include "table/deal.h"
#include "table/line_layout.h"
#include "table_fixture.h"

namespace {

using table_testing::RecordingClient;
using table_testing::TableRoom;

constexpr double kLiftY = 480;  // above the hand row, where a dragged tile touches nothing

bool showsSix(const table::obj_d_parent& t) { return t.top_num == 6 || t.bottom_num == 6; }

bool isSmallDouble(const table::obj_d_parent& t) { return rules::isDouble(t.number) && t.number != rules::kDoubleSix; }

// A dealt game in which seat 4 opens with the double six, so that the human is on turn as it lands, and
// the human holds tiles with and without a six (and, when asked, a double too).
std::unique_ptr<TableRoom> humanOnTurn(bool withDouble = false) {
  for (std::uint64_t seed = 1;; ++seed) {
    auto room = std::make_unique<TableRoom>(common::GameType::SinglePlayer, seed);
    if (room->g().turn != 4) continue;
    int withSix = 0, doubles = 0;
    for (int id : room->g().p1domID) {
      withSix += showsSix(room->tile(id)) ? 1 : 0;
      doubles += isSmallDouble(room->tile(id)) ? 1 : 0;
    }
    if (withSix == 0 || withSix == 7 || (withDouble && doubles == 0)) continue;
    room->sixLanded();
    return room;
  }
}

class Hand : public ::testing::Test {
 protected:
  std::unique_ptr<TableRoom> room = humanOnTurn();
  int turnSteps = 0;
  void SetUp() override { table::matchHooks().turnStep = [this](engine::World&) { ++turnSteps; }; }

  table::obj_d_parent& handTile(bool withSix, int skip = 0) {
    for (int id : room->g().p1domID) {
      auto& t = room->tile(id);
      if (t.playerHand == 1 && t.played == 0 && showsSix(t) == withSix && skip-- == 0) return t;
    }
    throw std::logic_error("no such tile in hand");
  }
  const engine::Instance& topTarget() { return *room->world().findFirst<table::obj_addTop>(); }
  // Picks the tile up, lifts it clear of the hand, carries it across and then straight up or down to
  // (x, y), holding on: the way that touches nothing on the way.
  void carry(const table::obj_d_parent& t, double x, double y) {
    const double fromX = t.x;
    room->h.press(t.x, t.y);
    room->h.moveTo(fromX, kLiftY);
    for (int i = 1; i <= 4; ++i) room->h.moveTo(fromX + (x - fromX) * i / 4, kLiftY);
    for (int i = 1; i <= 4; ++i) room->h.moveTo(x, kLiftY + (y - kLiftY) * i / 4);
  }
  int soundsStarted(const std::string& name) {
    const auto& s = room->h.audio.started;
    return int(std::count(s.begin(), s.end(), name));
  }
};

TEST_F(Hand, AMatchingTileIsLaidTheMomentItTouchesItsTarget) {
  auto& t = handTile(true);
  const double homeX = t.x;
  const int other = t.top_num == 6 ? t.bottom_num : t.top_num;
  carry(t, topTarget().x, topTarget().y);
  EXPECT_EQ(t.played, 1);
  EXPECT_EQ(t.playerHand, 0);
  EXPECT_EQ(t.image_xscale, table::kBoardScale);
  EXPECT_EQ(t.x, 478.5);
  EXPECT_EQ(t.y, 380);
  EXPECT_EQ(t.image_angle, other == t.top_num ? 90 : 270);  // the six towards the line
  EXPECT_EQ(room->g().gameBoard, (std::vector<int>{other, 6, 6, 6}));
  EXPECT_EQ(room->human().dom_left, 6);
  EXPECT_EQ(room->human().movingDomino, 0);
  EXPECT_EQ(turnSteps, 1);
  EXPECT_EQ(soundsStarted("sound_dominoPlayedBlanket"), 2);  // the double six, then this tile
  const auto* slot = room->world().findFirst<table::obj_dMask>();
  ASSERT_NE(slot, nullptr);
  EXPECT_EQ(slot->x, homeX);
  room->h.release(t.x, t.y);
  EXPECT_EQ(t.x, 478.5);
}

// Both ends show the same number: a tile holding it lays at whichever target it touches, and a double
// at the bottom is appended as a double, standing across the line.
TEST_F(Hand, WithBothEndsAlikeATileLaysAtTheTargetItTouches) {
  struct Row {
    const char* what;
    bool isDouble;
    table::End end;
  };
  const Row rows[] = {
      {"a six at the top", false, table::End::Top},
      {"a six at the bottom", false, table::End::Bottom},
      {"a double at the bottom", true, table::End::Bottom},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    room = humanOnTurn(row.isDouble);
    table::obj_d_parent* pick = nullptr;
    for (int id : room->g().p1domID)
      if (row.isDouble ? isSmallDouble(room->tile(id)) : showsSix(room->tile(id))) pick = &room->tile(id);
    ASSERT_NE(pick, nullptr);
    const int open = row.isDouble ? pick->top_num : 6;
    const int other = pick->top_num == open ? pick->bottom_num : pick->top_num;
    // The line's values as the case needs them; the layout does not read them.
    room->g().gameBoard = {open, 6, 6, open};
    const bool top = row.end == table::End::Top;
    const engine::Instance& target = top ? topTarget() : *room->world().findFirst<table::obj_addBottom>();
    carry(*pick, target.x, target.y);
    ASSERT_EQ(pick->played, 1);
    std::vector<int> board{open, 6, 6, open};
    if (top) board.insert(board.begin(), {other, open});
    else board.insert(board.end(), {open, other});
    EXPECT_EQ(room->g().gameBoard, board);
    EXPECT_EQ(pick->double_, row.isDouble ? 1 : 0);
    EXPECT_EQ(pick->y, 380);
    // Half a tile beyond the double six's side: lengthwise for a plain tile, crosswise for a double.
    const double half = row.isDouble ? table::W / 2 : table::H / 2;
    EXPECT_EQ(pick->x, top ? 497.5 - half : 516.5 + half);
    // The six of 0|6 to 5|6 is its bottom half; on the bottom end it faces left, towards the line.
    EXPECT_EQ(pick->image_angle, row.isDouble ? 0 : top ? 90 : 270);
  }
}

TEST_F(Hand, ATileThatCannotBeLaidStaysUnderThePointerAndGoesHomeOnRelease) {
  struct Row {
    const char* what;
    bool withSix;
    int turn;
  };
  for (const Row row : {Row{"no half matches", false, 1}, Row{"not the human's turn", true, 2}}) {
    SCOPED_TRACE(row.what);
    room->g().turn = row.turn;
    auto& t = handTile(row.withSix);
    const double homeX = t.x, homeY = t.y;
    carry(t, topTarget().x, topTarget().y);
    EXPECT_EQ(t.played, 0);
    EXPECT_EQ(t.x, topTarget().x);
    EXPECT_EQ(t.y, topTarget().y);
    EXPECT_EQ(t.depth, table::kTileFrontDepth);
    room->h.release(t.x, t.y);
    EXPECT_EQ(t.x, homeX);
    EXPECT_EQ(t.y, homeY);
    EXPECT_EQ(room->g().gameBoard.size(), 2u);
    EXPECT_EQ(turnSteps, 0);
  }
}

TEST_F(Hand, ATileRefusedAtOneTargetIsLaidWhenMovedOnToTheMatchingOne) {
  auto& first = handTile(true);
  const int top = first.top_num == 6 ? first.bottom_num : first.top_num;
  carry(first, topTarget().x, topTarget().y);  // the line now shows `top` at the top and 6 at the bottom
  room->h.release(first.x, first.y);
  room->g().turn = 1;
  table::obj_d_parent* next = nullptr;
  for (int id : room->g().p1domID) {
    auto& t = room->tile(id);
    if (t.played == 0 && t.playerHand == 1 && showsSix(t) && t.top_num != top && t.bottom_num != top) next = &t;
  }
  if (!next) GTEST_SKIP() << "this deal has no second six without the top number";
  const auto& bottom = *room->world().findFirst<table::obj_addBottom>();
  carry(*next, topTarget().x, topTarget().y);
  EXPECT_EQ(next->played, 0);
  EXPECT_EQ(next->x, topTarget().x);
  room->h.moveTo(topTarget().x, kLiftY);
  room->h.moveTo(bottom.x, kLiftY);
  room->h.moveTo(bottom.x, bottom.y);
  room->h.moveTo(bottom.x, bottom.y);
  EXPECT_EQ(next->played, 1);
  EXPECT_EQ(room->g().gameBoard.back(), next->top_num == 6 ? next->bottom_num : next->top_num);
}

TEST_F(Hand, OnlyOneTileIsMarkedWhenTwoAreTouchedAtOnce) {
  auto& a = handTile(false);
  // Between two slots that are not a's own, a dragged tile overlaps both neighbours.
  const auto& ids = room->g().p1domID;
  const auto slotOf = [&](int id) { return room->tile(id).x; };
  double between = 0;
  for (std::size_t j = 0; j + 1 < ids.size(); ++j)
    if (ids[j] != a.id && ids[j + 1] != a.id) between = (slotOf(ids[j]) + slotOf(ids[j + 1])) / 2;
  carry(a, between, table::kHandRowY);
  int marked = 0;
  room->world().forEach<table::obj_d_parent>([&](table::obj_d_parent& t) { marked += t.colorBlend; });
  EXPECT_EQ(marked, 1);
  EXPECT_EQ(room->game().switchPos, 1);
}

TEST_F(Hand, DroppingATileOnAnotherSwapsTheirSlots) {
  auto& a = handTile(false);
  auto& b = handTile(true);
  const double aHome = a.x, bHome = b.x;
  carry(a, bHome, table::kHandRowY);
  EXPECT_EQ(b.colorBlend, 1);
  EXPECT_EQ(b.image_blend, table::kSwapTint);
  EXPECT_EQ(room->game().switchDom, b.id);
  room->h.release(bHome, table::kHandRowY);
  EXPECT_EQ(a.x, bHome);
  EXPECT_EQ(b.x, aHome);
  EXPECT_EQ(a.homeX, bHome);
  EXPECT_EQ(soundsStarted("sound_switchDom"), 1);
  room->h.frames(1);
  EXPECT_EQ(b.colorBlend, 0);
  EXPECT_EQ(room->game().switchPos, 0);
}

TEST_F(Hand, DroppingATileOnTheEmptySlotOfAPlayedTileMovesItThere) {
  auto& laid = handTile(true);
  const double emptySlot = laid.x;
  carry(laid, topTarget().x, topTarget().y);
  room->h.release(laid.x, laid.y);
  auto& b = handTile(false);
  const double bHome = b.x;
  carry(b, emptySlot, table::kHandRowY);
  auto* placeholder = room->world().findFirst<table::obj_dMask>();
  EXPECT_TRUE(placeholder->visible);  // shown while it is the swap target
  room->h.release(emptySlot, table::kHandRowY);
  EXPECT_EQ(b.x, emptySlot);
  EXPECT_EQ(placeholder->x, bHome);
  room->h.frames(1);
  EXPECT_FALSE(placeholder->visible);
}

TEST_F(Hand, ADialogOpeningMidDragSendsTheTileHomeAndDropsTheSwapMark) {
  auto& a = handTile(false);
  auto& b = handTile(true);
  const double aHome = a.x, bHome = b.x;
  carry(a, bHome, table::kHandRowY);
  ASSERT_EQ(room->game().switchPos, 1);
  shell::openMessage(room->world(), "Test");
  room->h.moveTo(bHome, 600);
  EXPECT_EQ(a.x, aHome);
  EXPECT_EQ(a.pressed, 0);
  EXPECT_EQ(b.colorBlend, 0);
  EXPECT_EQ(room->game().switchPos, 0);
  EXPECT_EQ(room->human().movingDomino, 0);
  room->h.release(bHome, 600);
  EXPECT_EQ(a.x, aHome);
  EXPECT_EQ(b.x, bHome);
}

TEST_F(Hand, TheLastTileIsAKeyOnlyWhenItsHalvesAreTheTwoOpenNumbers) {
  struct Row {
    const char* what;
    bool key;
  };
  for (const Row row : {Row{"a key", true}, Row{"no key", false}}) {
    SCOPED_TRACE(row.what);
    room = humanOnTurn();
    auto& t = handTile(true);
    const int other = t.top_num == 6 ? t.bottom_num : t.top_num;
    // The line's values as the two cases need them; the layout does not read them.
    room->g().gameBoard = {6, 6, 6, row.key ? other : (other + 1) % 6};
    room->human().dom_left = 1;
    carry(t, topTarget().x, topTarget().y);
    ASSERT_EQ(t.played, 1);
    EXPECT_EQ(room->human().dom_left, 0);
    EXPECT_EQ(room->game().key, row.key ? 1 : 0);
  }
}

TEST_F(Hand, ATapPlaysTheSwitchSoundAndChangesNothing) {
  auto& t = handTile(true);
  const double x = t.x, y = t.y;
  room->h.click(x, y);
  EXPECT_EQ(soundsStarted("sound_switchDom"), 1);
  EXPECT_EQ(t.x, x);
  EXPECT_EQ(t.y, y);
  EXPECT_EQ(t.played, 0);
}

TEST_F(Hand, WhileMagnifiedADraggedTileShrinksAboveTheLineAndGrowsBackBelowIt) {
  shell::toggleMagnifiedView(room->world());
  auto& t = handTile(false);
  // Lifted well clear of the hand row, and nudged up but still overlapping it.
  const double above = table::kHandRowY - 80, below = table::kHandRowY - 30;
  carry(t, 300, above);
  EXPECT_EQ(t.image_xscale, table::kMagnifiedDragScale);
  room->h.moveTo(300, below);
  EXPECT_EQ(t.image_xscale, table::kHandScale);
  room->h.moveTo(300, above);
  room->h.release(300, above);
  room->h.frames(1);
  EXPECT_EQ(t.image_xscale, table::kHandScale);
}

// Each hand tile is taken where the player sees it, and a drag keeps it under the pointer, with the
// magnified view on (it fills the frame over the whole table) and off. The pointer is given as the
// window gives it, in frame pixels, at the tile's drawn place.
TEST_F(Hand, EveryHandTileIsTakenWhereItIsDrawnAndFollowsThePointerInEitherView) {
  engine::World& w = room->world();
  for (const bool magnified : {false, true}) {
    if (shell::magnifiedViewOn(w) != magnified) shell::toggleMagnifiedView(w);
    const engine::View& seen = w.roomSetup().views[magnified ? 1 : 0];
    for (int id : room->g().p1domID) {
      auto& t = room->tile(id);
      SCOPED_TRACE(testing::Message() << (magnified ? "magnified, " : "normal, ") << "tile at x " << t.x);
      const double atX = seen.frameX(t.x) + 8, atY = seen.frameY(t.y) - 5;  // a little off its centre
      ASSERT_LT(atY, w.roomSetup().height);
      room->h.pressFrame(atX, atY);
      for (int other : room->g().p1domID) EXPECT_EQ(room->tile(other).pressed, other == id ? 1 : 0);
      const double offX = atX - seen.frameX(t.x), offY = atY - seen.frameY(t.y);
      // 150 pixels up the frame and 20 across, in steps.
      for (int step = 1; step <= 5; ++step) room->h.moveToFrame(atX + 4 * step, atY - 30 * step);
      EXPECT_NEAR(seen.frameX(t.x), atX + 20 - offX, 1e-6);
      EXPECT_NEAR(seen.frameY(t.y), atY - 150 - offY, 1e-6);
      room->h.releaseFrame(atX + 20, atY - 150);
      EXPECT_EQ(t.pressed, 0);
      EXPECT_EQ(t.x, t.homeX);
    }
  }
}

TEST_F(Hand, ARightPressTurnsAHandTileEndForEndAndItStillLaysByTheLine) {
  room->world().instance_create<shell::obj_cursorMask>(0, 0);  // made at start-up, before any room
  auto& t = handTile(true);
  room->h.rightPress(t.x, t.y);
  EXPECT_EQ(t.image_angle, 180);
  room->h.rightPress(t.x, t.y);
  EXPECT_EQ(t.image_angle, 0);
  room->h.rightPress(t.x, t.y);
  const int other = t.top_num == 6 ? t.bottom_num : t.top_num;
  carry(t, topTarget().x, topTarget().y);
  ASSERT_EQ(t.played, 1);
  EXPECT_EQ(t.image_angle, other == t.top_num ? 90 : 270);
  room->h.rightPress(t.x, t.y);  // a laid tile stays as the line has it
  EXPECT_EQ(t.image_angle, other == t.top_num ? 90 : 270);
}

TEST_F(Hand, ADoubleClickOnTheLineOrTheFeltTogglesTheMagnifierButNotOnTheHand) {
  auto& laid = handTile(true);
  const double emptySlotX = laid.x;
  carry(laid, topTarget().x, topTarget().y);
  room->h.release(laid.x, laid.y);
  room->world().instance_create<shell::obj_cursorMask>(0, 0);
  struct Row {
    const char* where;
    double x, y;
    bool toggles;
  };
  const auto& hand = handTile(false);
  const Row rows[] = {
      {"the double six on the line", 507, 380, true},
      {"bare felt", 600, 200, true},
      {"a tile in the hand", hand.x, hand.y, false},
      {"the empty slot of a laid tile", emptySlotX, table::kHandRowY, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.where);
    const bool before = shell::magnifiedViewOn(room->world());
    room->h.click(row.x, row.y);
    room->h.click(row.x, row.y);
    room->h.frames(30);
    EXPECT_EQ(shell::magnifiedViewOn(room->world()), row.toggles ? !before : before);
  }
}

// The human leads the next game: any tile touching the top target at the centre is laid there.
TEST(FreeLead, AnyTileLaysAtTheCentreANonDoubleAcrossADoubleUpright) {
  struct Row {
    bool isDouble;
    double angle, half;
  };
  for (const Row row : {Row{false, 90, 19}, Row{true, 0, 9.5}}) {
    for (std::uint64_t seed = 1;; ++seed) {
      TableRoom room(common::GameType::SinglePlayer, seed);
      room.sixLanded();
      room.game().matchWinner = int(common::MatchWinner::Player1);
      room.game().setAlarm(table::start_timer::kNextGame, 1);
      room.h.frames(1);
      table::obj_d_parent* pick = nullptr;
      for (int id : room.g().p1domID)
        if (rules::isDouble(room.tile(id).number) == row.isDouble) pick = &room.tile(id);
      if (!pick) continue;
      const auto& top = *room.world().findFirst<table::obj_addTop>();
      room.h.press(pick->x, pick->y);
      room.h.moveTo(pick->x, kLiftY);
      room.h.moveTo(top.x, top.y);
      room.h.moveTo(top.x, top.y);  // held there: it touches the target
      EXPECT_EQ(pick->played, 1);
      EXPECT_EQ(pick->x, 507);
      EXPECT_EQ(pick->y, 380);
      EXPECT_EQ(pick->image_angle, row.angle);
      EXPECT_EQ(room.game().poseID, pick->id);
      EXPECT_EQ(room.g().gameBoard, (std::vector<int>{pick->top_num, pick->bottom_num}));
      EXPECT_EQ(room.g().TopXPos, 507 - row.half);
      EXPECT_EQ(room.g().BottomXPos, 507 + row.half);
      EXPECT_EQ(room.g().turn, 2);
      EXPECT_EQ(room.human().pose, 0);
      EXPECT_EQ(room.human().dom_left, 6);
      EXPECT_FALSE(top.visible);
      EXPECT_EQ(room.world().count<table::obj_dMask>(), 1);
      break;
    }
  }
}

// Online the server keeps the count of tiles and the turn: a play goes to the client, and the turn is
// over for the hand until the server hands the next one.
TEST(OnlineHand, APlayGoesToTheClientAndClosesTheHumansTurn) {
  TableRoom room(common::GameType::Online);
  auto& g = room.g();
  auto& w = room.world();
  g.userName = "ann";
  g.player_info = {"111", "ann", "6", "12", "0", "1", "2", "3", "4", "222", "bob", "27", "7", "8", "9", "10", "11", "13"};
  table::seat(w, 2)->playerTag = "bob";
  auto& client = w.instance_create<RecordingClient>(0, 0);
  int turnSteps = 0;
  table::matchHooks().turnStep = [&](engine::World&) { ++turnSteps; };
  room.human().player = 111;
  room.game().totPlayer = 4;
  room.h.frames(2);  // the deal
  ASSERT_EQ(g.player2.front(), rules::kDoubleSix);
  ASSERT_TRUE(room.sixLanded());
  EXPECT_EQ(client.movesShown, 1);
  EXPECT_EQ(room.game().otherPlayed, 1);
  client.currentTurn = 111;

  auto layOnTarget = [&](table::obj_d_parent& t, const engine::Instance& target) {
    room.h.press(t.x, t.y);
    room.h.moveTo(t.x, kLiftY);
    room.h.moveTo(target.x, target.y);
    room.h.moveTo(target.x, target.y);
  };
  auto& first = room.tile(g.p1domID[0]);  // 0|6
  layOnTarget(first, *w.findFirst<table::obj_addTop>());
  EXPECT_EQ(first.played, 1);
  EXPECT_EQ(g.gameBoard, (std::vector<int>{0, 6, 6, 6}));
  EXPECT_EQ(client.plays, (std::vector<std::pair<int, int>>{{first.number, 0}}));
  EXPECT_EQ(room.human().played, 1);
  EXPECT_EQ(room.human().dom_left, 7);
  EXPECT_EQ(w.count<table::obj_dMask>(), 1);
  EXPECT_EQ(turnSteps, 0);
  room.h.release(first.x, first.y);

  auto& second = room.tile(g.p1domID[1]);  // 1|6, which fits the bottom end
  layOnTarget(second, *w.findFirst<table::obj_addBottom>());
  EXPECT_EQ(second.played, 0);
  EXPECT_EQ(client.plays.size(), 1u);
  table::matchHooks() = {};
}

TEST(OnlineHand, TheFreeLeadGoesToTheClientOnceAndALostClientEndsTheMatch) {
  TableRoom room(common::GameType::Online);
  auto& g = room.g();
  auto& w = room.world();
  g.userName = "ann";
  g.player_info = {"222", "ann", "0", "1", "2", "3", "4", "5", "6"};
  auto& client = w.instance_create<RecordingClient>(0, 0);
  room.human().player = 222;
  room.game().totPlayer = 4;
  room.h.frames(2);
  client.currentTurn = 222;
  room.game().setAlarm(table::start_timer::kNextGame, 1);
  room.h.frames(1);
  ASSERT_EQ(room.human().pose, 1);

  auto& t = room.tile(g.p1domID[3]);
  const auto& top = *w.findFirst<table::obj_addTop>();
  room.h.press(t.x, t.y);
  room.h.moveTo(t.x, kLiftY);
  room.h.moveTo(top.x, top.y);
  room.h.moveTo(top.x, top.y);
  EXPECT_EQ(t.played, 1);
  EXPECT_EQ(client.plays, (std::vector<std::pair<int, int>>{{t.number, 0}}));
  EXPECT_EQ(w.count<table::obj_dMask>(), 1);
  EXPECT_EQ(room.human().played, 1);
  room.h.release(top.x, top.y);

  client.instance_destroy();
  auto& next = room.tile(g.p1domID[4]);
  room.h.press(next.x, next.y);
  room.h.moveTo(next.x, kLiftY);
  for (int i = 0; i < 2; ++i) room.h.moveTo(w.findFirst<table::obj_addBottom>()->x, w.findFirst<table::obj_addBottom>()->y);
  int messages = 0;
  w.forEach<shell::oMsgActionPanel>([&](shell::oMsgActionPanel& m) {
    ++messages;
    EXPECT_EQ(m.caption, "Lost connection#to server");
  });
  EXPECT_EQ(messages, 1);
  // The way to the login screen took the table's tiles with it, `next` among them; the match state is
  // cleared, so nothing was laid.
  EXPECT_TRUE(g.gameBoard.empty());
}

}  // namespace
