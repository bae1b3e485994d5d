/*
 * Drives the turn step, the block check and the pass check on a table built by TurnTable, then
 * reads the results back from the globals, the seats, the game object and the tiles. The cases set
 * up the turn, the hand count or the laid line directly, so one call reaches the state under test
 * without playing up to it. A board here is a flat list of halves from top to bottom, two for a
 * tile, and its first and last entries are the open ends.
 */
#include <gtest/gtest.h>

#include "shell/magnified_view.h"
#include "table/seat_marks.h"
#include "turn_fixture.h"

namespace {

using table_testing::TurnTable;

// Seat 4 hands on to seat 1, which is the human. On that row alone the two drop targets show, the
// turn is announced and the pass mark is set.
TEST(TurnStep, HandsTheTurnOnAndBringsTheTargetsAndThePassCheckToTheHuman) {
  struct Row {
    int turn, next;
    bool targets;
  };
  for (const Row row : {Row{1, 2, false}, Row{2, 3, false}, Row{3, 4, false}, Row{4, 1, true}}) {
    SCOPED_TRACE(row.turn);
    TurnTable t = TurnTable::landed(2, 1);
    std::vector<std::string> lines;
    table::matchHooks().announce = [&](engine::World&, const std::string& line) { lines.push_back(line); };
    // With both ends on a number seat 1 lacks, the pass check has something to mark on the row
    // that reaches the human. The other rows show that it stays 0 until then.
    t.openEndsOn(t.missingNumber(1), false);
    t.g().turn = row.turn;
    table::script_incTurn(t.world());
    EXPECT_EQ(t.g().turn, row.next);
    EXPECT_EQ(t.world().findFirst<table::obj_addTop>()->visible, row.targets);
    EXPECT_EQ(t.world().findFirst<table::obj_addBottom>()->visible, row.targets);
    EXPECT_EQ(t.room->human().noMatchTiles, row.targets ? 1 : 0);
    EXPECT_EQ(lines, row.targets ? std::vector<std::string>{"script_playerTurn"} : std::vector<std::string>{});
  }
}

TEST(TurnStep, AnEmptyHandEndsTheGameAndShowsEveryHand) {
  TurnTable t = TurnTable::landed(3);
  // The magnified view is switched on first, so that finding it off below proves the end of the
  // game closed it.
  shell::toggleMagnifiedView(t.world());
  t.seat(3).dom_left = 0;
  t.g().turn = 3;
  table::script_incTurn(t.world());
  EXPECT_EQ(t.room->game().playMatch, 0);
  EXPECT_EQ(t.room->game().matchResults, 1);
  EXPECT_EQ(t.g().turn, 3) << "the tally reads the seat that made the last play";
  EXPECT_EQ(t.room->game().alarmValue(table::start_timer::kTally), 1);
  EXPECT_FALSE(shell::magnifiedViewOn(t.world()));
  t.world().forEach<table::obj_d_parent>([](const table::obj_d_parent& tile) {
    // Placeholders must stay hidden when the hands are turned up, so they are checked for
    // visibility and the real tiles for their face.
    if (tile.isPlaceholder()) EXPECT_FALSE(tile.visible);
    else EXPECT_EQ(tile.image_index, table::kFaceUp);
  });
}

TEST(TurnStep, DoesNothingBetweenGames) {
  TurnTable t = TurnTable::landed(2);
  t.room->game().playMatch = 0;
  table::script_incTurn(t.world());
  EXPECT_EQ(t.g().turn, 2);
  // Zero and negative values both pass, as what matters is that no tally is pending.
  EXPECT_LE(t.room->game().alarmValue(table::start_timer::kTally), 0);
}

TEST(BlockCheck, BlocksOnlyWhenBothEndsShowANumberWhoseEightHalvesAreOut) {
  struct Row {
    const char* what;
    rules::Board line;
    bool blocked;
  };
  // The second row drops the double three, which takes two halves away: equal ends alone do not
  // block. The third has seven threes and unequal ends.
  const Row rows[] = {
      {"all eight threes out, threes at both ends", {3, 0, 0, 1, 1, 3, 3, 3, 3, 2, 2, 4, 4, 3, 3, 5, 5, 6, 6, 3}, true},
      {"six threes out, threes at both ends", {3, 0, 0, 1, 1, 3, 3, 2, 2, 4, 4, 3, 3, 5, 5, 6, 6, 3}, false},
      {"seven threes out, a four at the bottom", {3, 0, 0, 1, 1, 3, 3, 3, 3, 2, 2, 4, 4, 3, 3, 5, 5, 4}, false},
      {"only the opening tile", {6, 6}, false},
  };

  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    TurnTable t = TurnTable::landed(2);
    t.g().gameBoard = row.line;
    table::script_blockCheck(t.world());
    EXPECT_EQ(t.g().blockedGame, row.blocked ? 1 : 0);
    for (int s = 1; s <= 4; ++s)
      EXPECT_EQ(t.seat(s).block_count, row.blocked ? rules::pipCount(table::heldTiles(t.world(), s)) : 0);
  }
}

TEST(BlockCheck, ABlockedLineCountsTheHandsOnceAndEndsTheGame) {
  TurnTable t = TurnTable::landed(2);
  t.g().gameBoard = {3, 0, 0, 1, 1, 3, 3, 3, 3, 2, 2, 4, 4, 3, 3, 5, 5, 6, 6, 3};
  table::script_incTurn(t.world());
  // The check runs again after the turn step. If both calls added the pips, seat 2 would end with
  // twice its count.
  table::script_blockCheck(t.world());
  EXPECT_EQ(t.room->game().matchResults, 1);
  EXPECT_EQ(t.seat(2).block_count, rules::pipCount(table::heldTiles(t.world(), 2)));
}

TEST(PassCheck, MarksTheHumanOnlyWhenNoHeldTileFitsEitherEnd) {
  TurnTable t = TurnTable::landed(1, 1);
  auto& human = t.room->human();
  table::script_passEffectChk(t.world());
  // The hand may or may not hold a six, so the expected mark is worked out from the tiles against
  // a lone double six.
  const bool holdsASix = rules::canPlayAny(table::heldTiles(t.world(), 1), {6, 6});
  EXPECT_EQ(human.noMatchTiles, holdsASix ? 0 : 1);
  // Cleared so that the second check has to set the mark itself.
  human.noMatchTiles = 0;
  t.openEndsOn(t.missingNumber(1), false);
  table::script_passEffectChk(t.world());
  EXPECT_EQ(human.noMatchTiles, 1);
}

}  // namespace
