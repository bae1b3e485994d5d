// How long the computer opponents take to choose, and how long a whole game takes to play out.

#include <benchmark/benchmark.h>

#include "rules/easy_ai.h"
#include "rules/game.h"
#include "rules/hard_ai.h"

namespace {

// Positions from the middle of real games: a few tiles laid, the seat to move holding several.
std::vector<rules::GameState> midGamePositions(int count) {
  std::mt19937_64 random(42);
  std::vector<rules::GameState> positions;
  while (static_cast<int>(positions.size()) < count) {
    rules::GameState game = rules::openWithDoubleSix(rules::dealTiles(random));
    for (int move = 0; move < 8 && !rules::isOver(game); ++move)
      game = rules::applyChoice(game, game.turn, rules::chooseHardMove(rules::handOf(game, game.turn), game.line)).state;
    if (!rules::isOver(game)) positions.push_back(game);
  }
  return positions;
}

void BM_HardChoice(benchmark::State& state) {
  const std::vector<rules::GameState> positions = midGamePositions(256);
  std::size_t i = 0;
  for (auto _ : state) {
    const rules::GameState& game = positions[i++ % positions.size()];
    benchmark::DoNotOptimize(rules::chooseHardMove(rules::handOf(game, game.turn), game.line));
  }
}
BENCHMARK(BM_HardChoice);

void BM_EasyChoice(benchmark::State& state) {
  const std::vector<rules::GameState> positions = midGamePositions(256);
  std::mt19937_64 random(7);
  std::size_t i = 0;
  for (auto _ : state) {
    const rules::GameState& game = positions[i++ % positions.size()];
    benchmark::DoNotOptimize(rules::chooseEasyMove(rules::handOf(game, game.turn), game.line, random));
  }
}
BENCHMARK(BM_EasyChoice);

// Deal, open with the double six and play to the end, every seat the hard opponent.
void BM_WholeHardGame(benchmark::State& state) {
  std::mt19937_64 random(1);
  for (auto _ : state) {
    rules::GameState game = rules::openWithDoubleSix(rules::dealTiles(random));
    while (!rules::isOver(game))
      game = rules::applyChoice(game, game.turn, rules::chooseHardMove(rules::handOf(game, game.turn), game.line)).state;
    benchmark::DoNotOptimize(game);
  }
}
BENCHMARK(BM_WholeHardGame);

}  // namespace
