// How long the save file's accesses take with all three slots filled: the end-of-game save (read,
// update, scramble, write durably, rename), a slot load as the slots screen does three times, and the
// whole slots screen shown over a file as large as the game reads (the size cap), its extra keys all in
// one section or one key a section, each time a file it has not read before.

#include <benchmark/benchmark.h>

#include <array>
#include <filesystem>
#include <string>

#include "backend/headless/headless.h"
#include "characters/save_accesses.h"
#include "characters/save_file.h"
#include "characters/slot_panel.h"
#include "common/settings.h"
#include "engine/world.h"
#include "game/rooms.h"

namespace {

// The game's rooms, registered once: registering them again adds the screens' jobs again.
engine::RoomRegistry& gameRooms() {
  static engine::RoomRegistry rooms = [] {
    engine::RoomRegistry registry;
    game::registerRooms(registry);
    return registry;
  }();
  return rooms;
}

struct HeadlessSaves {
  headless::Renderer renderer;
  headless::Audio audio;
  headless::Platform platform;
  engine::World world{renderer, audio, platform, gameRooms()};
  std::filesystem::path folder = std::filesystem::temp_directory_path() / "dominoes-save-bench";

  HeadlessSaves() {
    world.globals.gameType = static_cast<int>(common::GameType::SinglePlayer);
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

// The three characters and the login, then filler keys up to the cap that a future build or a hand
// might have added: the file is whole and is read as it stands. Two such files, differing in one
// value, so that every showing of the screen finds on disk a file it has not read before.
std::array<std::string, 2> filesAtTheCap(HeadlessSaves& saves, bool oneSection) {
  std::string text = saves.world.files.read(characters::kSaveFileName).value();
  text = characters::script_crypt(text, common::settings::kSaveFileKey);
  if (oneSection) text += "[notes]\n";
  for (int i = 0;; ++i) {
    std::string line = (oneSection ? "" : "[n" + std::to_string(i) + "]\n") + "k" + std::to_string(i) + "=1\n";
    if (text.size() + line.size() > characters::kMaxSaveFileBytes) break;
    text += line;
  }
  std::array<std::string, 2> files{};
  for (char value : {'1', '2'}) {
    text[text.rfind('=') + 1] = value;
    files[value - '1'] = characters::script_crypt(text, common::settings::kSaveFileKey);
  }
  return files;
}

void BM_SlotsScreenAtTheCap(benchmark::State& state) {
  HeadlessSaves saves;
  const std::array<std::string, 2> files = filesAtTheCap(saves, state.range(0) == 1);
  saves.world.start("room4");
  int shown = 0;
  for (auto _ : state) {
    state.PauseTiming();
    saves.world.files.write(characters::kSaveFileName, files[static_cast<std::size_t>(++shown % 2)]);
    state.ResumeTiming();
    saves.world.room_goto("room4");
    saves.world.runFrame();
  }
  for (int slot = 1; slot <= 3; ++slot)
    if (!characters::slotPanel(saves.world, slot) || !characters::slotPanel(saves.world, slot)->filled())
      state.SkipWithError("the slots screen did not show the three characters");
}
BENCHMARK(BM_SlotsScreenAtTheCap)->ArgName("oneSection")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace
