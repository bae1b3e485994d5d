/*
 * Checks that once fixSeed has been called, randomize leaves the sequence as that seed gives it.
 */
#include <gtest/gtest.h>

#include "engine/random.h"

namespace {

TEST(Random, AFixedSeedSurvivesTheFreshSeedOfStartUp) {
  engine::Random fixed, reference;
  fixed.fixSeed(42);
  reference.seed(42);
  fixed.randomize();
  for (int i = 0; i < 20; ++i) EXPECT_EQ(fixed.irandom(1000), reference.irandom(1000));
}

}  // namespace
