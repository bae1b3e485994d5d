/*
 * Checks isKey against the line as it stood before the last tile: the tile must match both open
 * ends, one half each. The order of the ends does not matter.
 */
#include <gtest/gtest.h>

#include "rules/key.h"
#include "tile_names.h"

namespace {

using rules_test::T;

struct KeyCase {
  rules::Board before;
  int tile;
  bool key;
};

class KeyTest : public testing::TestWithParam<KeyCase> {};

TEST_P(KeyTest, NeedsOneHalfForEachOpenNumber) {
  EXPECT_EQ(rules::isKey(GetParam().before, GetParam().tile), GetParam().key);
}

// 3|3 is a key between two 3s but not between 3 and 5, and a tile on an empty line is no key.
INSTANTIATE_TEST_SUITE_P(Cases, KeyTest,
                         testing::Values(KeyCase{{3, 6, 6, 5}, T(3, 5), true},
                                         KeyCase{{5, 6, 6, 3}, T(3, 5), true},
                                         KeyCase{{3, 6, 6, 3}, T(3, 3), true},
                                         KeyCase{{3, 6, 6, 3}, T(3, 5), false},
                                         KeyCase{{3, 6, 6, 5}, T(3, 3), false},
                                         KeyCase{{3, 6, 6, 5}, T(5, 5), false},
                                         KeyCase{{3, 6, 6, 5}, T(1, 2), false},
                                         KeyCase{{}, T(3, 5), false}));

}  // namespace
