#pragma once
// The game's random numbers: one generator, seeded fresh at start-up, injectable for tests.

#include <cstdint>
#include <random>
#include <vector>

namespace engine {

class Random {
 public:
  void seed(std::uint64_t s) { gen_.seed(s); }
  // A seed given by a test holds for the whole run: the game's fresh seed at start-up leaves it alone.
  void fixSeed(std::uint64_t s) {
    seed(s);
    fixed_ = true;
  }
  void randomize() {
    if (!fixed_) gen_.seed(std::random_device{}());
  }
  // A whole number from 0 to n inclusive.
  int irandom(int n) { return n <= 0 ? 0 : std::uniform_int_distribution<int>(0, n)(gen_); }
  // A whole number from lo to hi inclusive.
  int irandomRange(int lo, int hi) { return lo >= hi ? lo : std::uniform_int_distribution<int>(lo, hi)(gen_); }
  // A real number from 0 up to x.
  double random(double x) { return std::uniform_real_distribution<double>(0.0, x)(gen_); }
  template <class T>
  void shuffle(std::vector<T>& v) { std::shuffle(v.begin(), v.end(), gen_); }
  std::mt19937_64& generator() { return gen_; }

 private:
  std::mt19937_64 gen_{20270101};
  bool fixed_ = false;
};

}  // namespace engine
