// Games in the table room as dominoes-sim plays them: the local player by pointer, the computer seats,
// and the referee that checks every event against the rules.

#include <benchmark/benchmark.h>

#include <limits>

#include "backend/headless/headless.h"
#include "engine/world.h"
#include "game/rooms.h"
#include "tools/sim/table_sim.h"

namespace {

struct Table {
  headless::Renderer renderer;
  headless::Audio audio;
  headless::Platform platform;
  engine::RoomRegistry rooms;
  std::unique_ptr<engine::World> world;
  sim::Options options;

  explicit Table(sim::Level level) {
    game::registerRooms(rooms);
    world = std::make_unique<engine::World>(renderer, audio, platform, rooms);
    options.level = level;
    options.games = std::numeric_limits<int>::max();
    sim::startTable(*world, options);
  }
};

// Frames of games in play, the local player and the referee included, as the simulator runs them.
void BM_SimulatedFrame(benchmark::State& state) {
  Table table(sim::Level::Hard);
  sim::LocalPlayer player(*table.world, 7);
  sim::Referee referee(*table.world, table.options, nullptr);
  for (int warmUp = 0; warmUp < 600; ++warmUp) {
    player.beforeFrame();
    table.world->runFrame();
    referee.afterFrame();
  }
  for (auto _ : state) {
    player.beforeFrame();
    table.world->runFrame();
    referee.afterFrame();
  }
  if (!referee.summary().ok()) state.SkipWithError("a game broke a rule or stalled");
}
BENCHMARK(BM_SimulatedFrame);

void BM_SimGame(benchmark::State& state) {
  Table table(state.range(0) == 0 ? sim::Level::Easy : sim::Level::Hard);
  sim::LocalPlayer player(*table.world, 7);
  sim::Referee referee(*table.world, table.options, nullptr);
  const long firstFrame = table.world->frameCount();
  for (auto _ : state) {
    const int next = referee.summary().games + 1;
    while (referee.summary().games < next && referee.summary().ok()) {
      player.beforeFrame();
      table.world->runFrame();
      referee.afterFrame();
    }
  }
  if (!referee.summary().ok()) state.SkipWithError("a game broke a rule or stalled");
  state.SetItemsProcessed(state.iterations());
  state.counters["frames_per_game"] =
      benchmark::Counter(double(table.world->frameCount() - firstFrame) / double(state.iterations()));
}
BENCHMARK(BM_SimGame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
