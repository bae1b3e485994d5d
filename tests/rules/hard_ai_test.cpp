/*
 * Checks which tile and end the hard opponent picks from a hand and a line, and how it sorts that
 * hand before choosing. Each board lists halves from top to bottom, so its first number is the
 * open top and its last the open bottom. The table feeds board and hand to chooseHardMove, and the
 * later tests look at the view behind the choice and at the line the blocking play leaves. A
 * number has eight halves in the set, which is what the counts beside the boards are measured
 * against.
 */
#include <gtest/gtest.h>

#include "rules/block.h"
#include "rules/hard_ai.h"
#include "tile_names.h"

namespace {

using rules::Board;
using rules::End;
using rules::Hand;
using rules::Move;
using rules_test::T;

// One position with the expected choice; an empty choice stands for a pass.
struct HardCase {
  const char* name;
  Board line;
  Hand hand;
  rules::Choice move;
};

// Top 1, bottom 0, seven 0 halves laid: 0|1 is the last 0 and shuts the game on top.
const Board kBottomSeven{1, 3, 3, 0, 0, 0, 0, 2, 2, 4, 4, 0, 0, 5, 5, 6, 6, 0};
// Top 4 (three times), bottom 1.
const Board kTopBusy{4, 2, 2, 5, 5, 4, 4, 6, 6, 1};
// Top and bottom 4, twice on the line.
const Board kTopTwice{4, 2, 2, 3, 3, 4};
// Top 2, bottom 1, four 5s laid.
const Board kFourFives{2, 0, 0, 5, 5, 3, 3, 4, 4, 5, 5, 6, 6, 1};
// Top 6 (seven times: 3|6 is the last), bottom 0.
const Board kTopSeven{6, 6, 6, 0, 0, 1, 1, 6, 6, 2, 2, 3, 3, 4, 4, 6, 6, 5, 5, 0};
// Top 3 (once), bottom 6.
const Board kTopThree{3, 4, 4, 6, 6, 6};
// Top 1, bottom 0, neither number near its last half.
const Board kOpen{1, 3, 3, 0};
// Top 1, bottom 0, five 0s laid: the hand's 0|1, 0|5 and 0|6 are the other three.
const Board kFiveZeros{1, 3, 3, 0, 0, 0, 0, 2, 2, 4, 4, 0};

class HardTest : public testing::TestWithParam<HardCase> {};

// The hand's order is part of the input, as several cases differ in nothing else.
TEST_P(HardTest, PlaysByTheFirstRuleThatGivesATile) {
  EXPECT_EQ(rules::chooseHardMove(GetParam().hand, GetParam().line), GetParam().move) << GetParam().name;
}

// With kBottomSeven, 1|2 leaves 3 free pips and the block is played; adding 5|5 makes 13 and the
// plain tile goes first. A double leads on an end number laid three times but waits on one laid
// twice. On kFourFives, four 5s are laid and the hand's 2|5, 1|5 and 5|5 hold the other four, so
// nobody else can follow an open 5; that beats the earlier 1|3, and of 2|5 and 1|5 the first in
// the list goes.
INSTANTIATE_TEST_SUITE_P(
    Cases, HardTest,
    testing::Values(
        HardCase{"few free pips: block through the top", kBottomSeven, {T(1, 2), T(0, 1)}, Move{T(0, 1), End::Top}},
        HardCase{"many free pips: a plain tile first", kBottomSeven, {T(0, 1), T(1, 2), T(5, 5)}, Move{T(1, 2), End::Top}},
        HardCase{"the blocking tile held back goes where it does not block", kBottomSeven, {T(0, 1), T(5, 5), T(3, 4)},
                 Move{T(0, 1), End::Bottom}},
        HardCase{"a double on a busy end first", kTopBusy, {T(3, 4), T(1, 2), T(4, 4)}, Move{T(4, 4), End::Top}},
        HardCase{"a plain tile before a double on a quiet end", kTopTwice, {T(4, 4), T(4, 5)}, Move{T(4, 5), End::Top}},
        HardCase{"the double when nothing plain fits", kTopTwice, {T(4, 4), T(1, 1)}, Move{T(4, 4), End::Top}},
        HardCase{"a dead end at the top beats an earlier plain tile", kFourFives, {T(1, 3), T(2, 5), T(5, 5), T(1, 5)},
                 Move{T(2, 5), End::Top}},
        HardCase{"a dead end at the bottom", kFourFives, {T(1, 3), T(1, 5), T(5, 5), T(2, 5)}, Move{T(1, 5), End::Bottom}},
        HardCase{"the last 6 is held behind a plain tile", kTopSeven, {T(3, 6), T(0, 4)}, Move{T(0, 4), End::Bottom}},
        HardCase{"the last 6 is held behind a double", kTopSeven, {T(3, 6), T(0, 0)}, Move{T(0, 0), End::Bottom}},
        HardCase{"the last 6 goes when nothing else fits", kTopSeven, {T(1, 3), T(3, 6)}, Move{T(3, 6), End::Top}},
        HardCase{"the earlier plain tile wins", kTopThree, {T(3, 5), T(1, 3), T(3, 3)}, Move{T(3, 5), End::Top}},
        HardCase{"list order decides", kTopThree, {T(1, 3), T(3, 5), T(3, 3)}, Move{T(1, 3), End::Top}},
        HardCase{"a T|B that cannot block is a plain tile in list order", kOpen, {T(0, 1), T(1, 2)},
                 Move{T(0, 1), End::Top}},
        HardCase{"a later T|B that cannot block waits its turn", kOpen, {T(1, 2), T(0, 1)}, Move{T(1, 2), End::Top}},
        HardCase{"a T|B that cannot block goes before a double", kOpen, {T(0, 0), T(0, 1)}, Move{T(0, 1), End::Top}},
        HardCase{"a T|B that cannot block is played rather than passing", kOpen, {T(0, 1), T(5, 5)},
                 Move{T(0, 1), End::Top}},
        HardCase{"a T|B that cannot block can be a dead end", kFiveZeros, {T(1, 2), T(0, 1), T(0, 5), T(0, 6)},
                 Move{T(0, 1), End::Top}},
        HardCase{"nothing fits: pass", kOpen, {T(2, 2), T(4, 5)}, std::nullopt}));

// 0|1 on top covers the 1 and opens a 0. Both ends then show 0 with all eight 0 halves laid, so no
// tile can follow. At the bottom it would leave 1 at both ends instead.
TEST(HardAi, TheBlockingPlayShutsTheGame) {
  const rules::Choice move = rules::chooseHardMove({T(1, 2), T(0, 1)}, kBottomSeven);
  // The choice is optional, so the test must stop here before reading a tile from a pass.
  ASSERT_TRUE(move);
  EXPECT_TRUE(rules::isBlocked(rules::play(kBottomSeven, move->tile, move->end)));
}

// 0|1 is listed as blocking and also as held at the bottom, because it is the last 0. Doubles and
// plain tiles form separate groups, the plain ones in hand order.
TEST(HardAi, SortsItsHandIntoGroups) {
  const rules::HardView view = rules::viewForHardMove({T(0, 1), T(1, 2), T(5, 5), T(2, 3)}, kBottomSeven);
  EXPECT_EQ(view.top, 1);
  EXPECT_EQ(view.bottom, 0);
  EXPECT_EQ(view.bottomCount, 7);
  EXPECT_EQ(view.blocking, T(0, 1));
  EXPECT_EQ(view.heldBottom, T(0, 1));
  EXPECT_EQ(view.blocksThrough, End::Top);
  EXPECT_EQ(view.doubles, Hand{T(5, 5)});
  EXPECT_EQ(view.plain, (Hand{T(1, 2), T(2, 3)}));
  // The pips of 1|2, 5|5 and 2|3 make 18; the 1 pip of the blocking 0|1 is left out.
  EXPECT_EQ(view.freePips, 3 + 10 + 5);
}

// Only a T|B that can shut an end is set aside; any other is plain and its pips are free.
TEST(HardAi, ATileThatCannotBlockIsPlain) {
  // On 1 3 3 0, laying 0|1 brings the 0s to two of eight, so neither end can be shut.
  const rules::HardView view = rules::viewForHardMove({T(2, 3), T(0, 1)}, kOpen);
  EXPECT_EQ(view.blocking, std::nullopt);
  EXPECT_EQ(view.heldTop, std::nullopt);
  EXPECT_EQ(view.heldBottom, std::nullopt);
  EXPECT_EQ(view.plain, (Hand{T(2, 3), T(0, 1)}));
  EXPECT_EQ(view.freePips, 5 + 1);
}

}  // namespace
