// How long the table room takes per frame during a game, and how long a new deal takes.

#include <benchmark/benchmark.h>

#include <filesystem>

#include "backend/headless/headless.h"
#include "engine/world.h"
#include "game/rooms.h"
#include "table/start_game.h"

namespace {

struct HeadlessTable {
  headless::Renderer renderer;
  headless::Audio audio;
  headless::Platform platform;
  engine::RoomRegistry rooms;
  engine::World world{renderer, audio, platform, rooms};

  HeadlessTable() {
    // Whatever the match saves goes to a scratch folder, never the player's own save file.
    world.files.setRoot(std::filesystem::temp_directory_path() / "dominoes-bench");
    std::filesystem::create_directories(world.files.root());
    game::registerRooms(rooms);
    world.globals.gameType = int(common::GameType::SinglePlayer);
    world.start("room0");
  }
};

void BM_TableFrame(benchmark::State& state) {
  HeadlessTable table;
  for (auto _ : state) table.world.runFrame();
}
BENCHMARK(BM_TableFrame);

void BM_NextDeal(benchmark::State& state) {
  HeadlessTable table;
  table::obj_startGame& game = *table::controller(table.world);
  for (auto _ : state) {
    game.matchWinner = int(common::MatchWinner::DoubleSixRestart);
    game.setAlarm(table::start_timer::kNextGame, 1);
    table.world.runFrame();
  }
}
BENCHMARK(BM_NextDeal);

}  // namespace
