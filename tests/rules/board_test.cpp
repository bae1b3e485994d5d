/*
 * Tests the line of played tiles, stored as a flat list with two numbers per tile, the top end at
 * the front and the bottom end at the back. Playing a tile returns a new line, turned so that its
 * matching half touches the old end. Further tests cover refused tiles, the empty line and the
 * conversion between tile numbers and halves.
 */
#include <gtest/gtest.h>

#include "rules/board.h"
#include "tile_names.h"

namespace {

using rules::Board;
using rules::End;
using rules_test::T;

struct PlayCase {
  Board before;
  int tile;
  End end;
  Board after;
};

class PlayTest : public testing::TestWithParam<PlayCase> {};

TEST_P(PlayTest, PutsTheMatchingHalfNextToTheOldEnd) {
  const PlayCase& c = GetParam();
  ASSERT_TRUE(rules::canPlay(c.before, c.tile, c.end));
  EXPECT_EQ(rules::play(c.before, c.tile, c.end), c.after);
}

// T(2, 6) played at the bottom of a line ending in 6 is appended as 6, 2, so its open number
// becomes 2. On an empty line there is nothing to match, and the halves keep their own order at
// either end.
INSTANTIATE_TEST_SUITE_P(Cases, PlayTest,
                         testing::Values(PlayCase{{}, T(6, 6), End::Top, {6, 6}},
                                         PlayCase{{}, T(2, 5), End::Bottom, {2, 5}},
                                         PlayCase{{6, 6}, T(4, 6), End::Top, {4, 6, 6, 6}},
                                         PlayCase{{4, 6, 6, 6}, T(2, 6), End::Bottom, {4, 6, 6, 6, 6, 2}},
                                         PlayCase{{5, 1}, T(3, 5), End::Top, {3, 5, 5, 1}},
                                         PlayCase{{5, 3}, T(3, 5), End::Bottom, {5, 3, 3, 5}},
                                         PlayCase{{3, 3}, T(3, 3), End::Top, {3, 3, 3, 3}},
                                         PlayCase{{1, 3}, T(3, 3), End::Bottom, {1, 3, 3, 3}},
                                         PlayCase{{0, 4}, T(0, 0), End::Top, {0, 0, 0, 4}}));

TEST(Board, ATileThatDoesNotMatchLeavesTheLineAsItWas) {
  const Board line{4, 6, 6, 2};
  EXPECT_FALSE(rules::canPlayTop(line, T(2, 5)));
  EXPECT_TRUE(rules::canPlayBottom(line, T(2, 5)));
  // A move that does not fit, or a tile number out of range, gives back the same line without an
  // error, so a caller has to ask canPlay to tell the difference.
  EXPECT_EQ(rules::playTop(line, T(2, 5)), line);
  EXPECT_EQ(rules::playTop(line, 99), line);
}

TEST(Board, AnEmptyLineHasNoOpenNumberAndTakesAnyTile) {
  const Board empty;
  EXPECT_EQ(rules::topNumber(empty), rules::kNoPip);
  EXPECT_EQ(rules::bottomNumber(empty), rules::kNoPip);
  for (int tile = 0; tile < rules::kTileCount; ++tile) EXPECT_TRUE(rules::canPlayEither(empty, tile));
  // The empty line accepts any real tile, but the range check of 0 to kTileCount - 1 still
  // applies.
  EXPECT_FALSE(rules::canPlayTop(empty, -1));
  EXPECT_FALSE(rules::canPlayTop(empty, rules::kTileCount));
}

TEST(Board, CountsHalvesOnTheLine) {
  const Board line{4, 6, 6, 6, 6, 2};
  EXPECT_EQ(rules::countOnLine(line, 6), 4);
  EXPECT_EQ(rules::countOnLine(line, 3), 0);
  EXPECT_EQ(rules::tilesOnLine(line), 3);
}

TEST(Tiles, HalvesAndNumbersAgree) {
  for (int tile = 0; tile < rules::kTileCount; ++tile) {
    const rules::Halves h = rules::halvesOf(tile);
    EXPECT_EQ(rules::tileOf(h.bottom, h.top), tile);
    EXPECT_EQ(rules::otherHalf(tile, h.top), h.bottom);
    EXPECT_EQ(rules::halvesShowing(tile, h.top), h.top == h.bottom ? 2 : 1);
  }
}

}  // namespace
