#pragma once
// The table room with the turn step, the pass check and the computer leads plugged in, and deals
// chosen for what a test needs: who is on turn, and a number the human does not hold.

#include <memory>

#include "rules/hand.h"
#include "table/turns.h"
#include "table_fixture.h"

namespace table_testing {

// A number (0 to 6) on none of the tiles, or -1 when every number shows.
inline int numberMissingFrom(const rules::Hand& hand) {
  for (int n = 0; n <= 6; ++n) {
    bool shown = false;
    for (const int tile : hand) shown = shown || rules::showsNumber(tile, n);
    if (!shown) return n;
  }
  return -1;
}

class TurnTable {
 public:
  std::unique_ptr<TableRoom> room;
  explicit TurnTable(std::unique_ptr<TableRoom> r) : room(std::move(r)) { table::installTurnHooks(table::matchHooks()); }

  // The double six has landed and seat `onTurn` is to play; `seatWithGap`, when given, lacks a number.
  static TurnTable landed(int onTurn, int seatWithGap = 0) {
    const int holder = onTurn == 1 ? 4 : onTurn - 1;
    for (std::uint64_t seed = 1;; ++seed) {
      auto r = std::make_unique<TableRoom>(common::GameType::SinglePlayer, seed);
      if (r->g().turn != holder) continue;
      if (seatWithGap != 0 && numberMissingFrom(r->g().playerTiles(seatWithGap)) < 0) continue;
      TurnTable t(std::move(r));
      t.room->sixLanded();
      return t;
    }
  }

  engine::World& world() { return room->world(); }
  common::GlobalState& g() { return room->g(); }
  testing_support::Harness& h() { return room->h; }
  table::obj_player_parent& seat(int n) { return *table::seat(world(), n); }

  // A line whose open ends both show `n`, so that a seat without `n` cannot play: the opening tile
  // alone, or two tiles.
  void openEndsOn(int n, bool onlyTheOpening) {
    const int other = (n + 1) % 7;
    g().gameBoard = onlyTheOpening ? rules::Board{n, n} : rules::Board{n, other, other, n};
  }
  int missingNumber(int seat) { return numberMissingFrom(g().playerTiles(seat)); }
};

}  // namespace table_testing
