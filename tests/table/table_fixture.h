#pragma once
// The table room `room0` of the game, started in single play or online, with the match hooks cleared
// so that a test sees only what it plugs in.

#include <memory>

#include "support/harness.h"
#include "table/deal.h"
#include "table/match_hooks.h"
#include "table/seats.h"
#include "table/start_game.h"
#include "table/table_client.h"
#include "table/targets.h"
#include "table/tile.h"

namespace table_testing {

class TableRoom {
 public:
  testing_support::Harness h;

  explicit TableRoom(common::GameType type = common::GameType::SinglePlayer, std::uint64_t seed = 12345) {
    table::matchHooks() = {};
    h.g().gameType = int(type);
    h.world->random.seed(seed);
    h.start("room0");
  }
  ~TableRoom() { table::matchHooks() = {}; }

  // The first room, by seed, whose deal gives the double six to `seat`.
  static std::unique_ptr<TableRoom> withDoubleSixHeldBy(int seat) {
    for (std::uint64_t seed = 1;; ++seed) {
      auto room = std::make_unique<TableRoom>(common::GameType::SinglePlayer, seed);
      if (room->h.g().turn == seat) return room;
    }
  }

  engine::World& world() { return *h.world; }
  common::GlobalState& g() { return h.g(); }
  table::obj_startGame& game() { return *table::controller(world()); }
  table::obj_player1& human() { return *world().findFirst<table::obj_player1>(); }
  table::obj_27& six() { return *world().findFirst<table::obj_27>(); }
  table::obj_d_parent& tile(engine::InstanceId id) { return *table::tileById(world(), id); }

  // Runs frames until the double six has landed.
  bool sixLanded() {
    return h.until([&] { return g().playSix == 0; }, 1000);
  }
};

// A stand-in for the game-server client that records what the table hands it.
class RecordingClient : public engine::Instance, public table::TableClient {
 public:
  std::vector<std::pair<int, int>> plays;  // tile number, end
  int doubleSixReports = 0;
  int movesShown = 0;
  int passes = 0;
  std::vector<std::string> statsAsked;
  bool cardOpen = false;
  common::GameStyle style = common::GameStyle::Tavrin;  // the room as the server described it
  bool statsCardOpen() override { return cardOpen; }
  common::GameStyle matchStyle() const override { return style; }
  void requestPlayerStats(const std::string& name) override { statsAsked.push_back(name); }
  void requestPlayTile(int number, int end) override { plays.emplace_back(number, end); }
  void requestDoubleSix() override { ++doubleSixReports; }
  void SendMoveShown() override { ++movesShown; }
  void requestPass() override { ++passes; }
};

}  // namespace table_testing
