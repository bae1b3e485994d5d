// How long the save file's accesses take with all three slots filled: the end-of-game save (read,
// update, scramble, write durably, rename) and a slot load as the slots screen does three times.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "backend/headless/headless.h"
#include "characters/save_accesses.h"
#include "engine/world.h"

namespace {

struct HeadlessSaves {
  headless::Renderer renderer;
  headless::Audio audio;
  headless::Platform platform;
  engine::RoomRegistry rooms;
  engine::World world{renderer, audio, platform, rooms};
  std::filesystem::path folder = std::filesystem::temp_directory_path() / "dominoes-save-bench";

  HeadlessSaves() {
    std::filesystem::remove_all(folder);
    world.files.setRoot(folder);
    for (int slot = 1; slot <= 3; ++slot) {
      characters::CharRecord r;
      r.name = "Player" + std::to_string(slot);
      r.rank = 12;  // no promotion popups in the loop
      characters::createCharacter(world, slot, r);
    }
    characters::rememberLogin(world, "player@example.com");
  }
  ~HeadlessSaves() { std::filesystem::remove_all(folder); }
};

void BM_SaveGameResult(benchmark::State& state) {
  HeadlessSaves saves;
  for (auto _ : state)
    benchmark::DoNotOptimize(characters::script_saveGameResult(saves.world, 2, [](characters::CharRecord& c) {
      c.wins += 1;
      c.score += 4;
    }));
}
BENCHMARK(BM_SaveGameResult)->Unit(benchmark::kMicrosecond);

void BM_LoadSlot(benchmark::State& state) {
  HeadlessSaves saves;
  for (auto _ : state) benchmark::DoNotOptimize(characters::loadSlot(saves.world, "save3"));
}
BENCHMARK(BM_LoadSlot)->Unit(benchmark::kMicrosecond);

}  // namespace
