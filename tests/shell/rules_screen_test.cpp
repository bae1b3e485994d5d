/*
 * Checks the rules screen by what it draws: the harness renderer records each text with its
 * position, and the tests look for page texts in that record. Pages are changed either by a swipe
 * or by calling showPage directly, and a frame must run before the new page's texts can be read.
 * The record is emptied before such a frame, so that texts from an earlier page do not count. Two
 * further tests tie the points table to the tally's constants and check when the pictures are
 * released on phones.
 */
#include <gtest/gtest.h>

#include <string>

#include "rules/tally.h"
#include "shell/back_action.h"
#include "shell/rules_screen.h"
#include "shell/transition.h"
#include "shell_world.h"

namespace {

using shell_testing::ShellWorld;

class RulesScreen : public ::testing::Test {
 protected:
  ShellWorld s;
  void SetUp() override {
    s.startIn("LandingRoom");
    s.goTo("room_rules");
    s.h.frames(1);
  }
  int shownTab() { return shell::selectedPageTab(s.w()); }
  void swipe(double dx) {
    s.h.press(600, 500);
    s.h.release(600 + dx, 500);
  }
  // Runs a frame of its own, so it answers for the page as it stands now. Without the clearing, a
  // text drawn by an earlier page would still be found.
  bool frameShows(const std::string& text) {
    s.h.renderer.texts.clear();
    s.h.frames(1);
    return s.h.renderer.wrote(text);
  }
};

TEST_F(RulesScreen, SwipesTurnThePagesBeyondTheThresholdAndWrap) {
  struct Case {
    double dx;
    int tab;
  };
  // Each swipe starts from the tab the one before reached. A long swipe turns a single page, as
  // -300 goes from 2 to 3, and the row ends on tab 1, from which the locked swipe below must reach
  // 2.
  const Case cases[] = {{-100, 1}, {100, 1}, {101, 4}, {-101, 1}, {-101, 2}, {-300, 3}, {-101, 4}, {-101, 1}};
  for (const Case& c : cases) {
    swipe(c.dx);
    EXPECT_EQ(shownTab(), c.tab) << "swipe " << c.dx;
  }
  s.g().pauseEvents = 1;
  swipe(-200);
  EXPECT_EQ(shownTab(), 2) << "the swipe ignores the modal lock";
}

TEST_F(RulesScreen, EachTabShowsItsPage) {
  struct Case {
    int tab;
    const char* shows;
  };
  const Case cases[] = {{1, "Game Rules"}, {2, "must pass"}, {3, "Partners"}, {4, "Ranking Up"}};
  for (const Case& c : cases) {
    shell::showPage(s.w(), c.tab);
    EXPECT_TRUE(frameShows(c.shows)) << "tab " << c.tab;
  }
  // Going back to the first page shows that the ranking text was replaced and not merely drawn
  // over.
  shell::showPage(s.w(), 1);
  EXPECT_FALSE(frameShows("Ranking Up"));
}

// The points the rules promise are the ones the tally adds.
TEST_F(RulesScreen, ThePointsTableListsTheTallysRankPoints) {
  namespace rp = rules::rank_points;
  struct Case {
    const char* label;
    int points;
  };
  const Case cases[] = {{"Game Win: ", rp::kGameWon},    {"Set Win: ", rp::kSetWon}, {"250/500 Win: ", rp::kTargetWon},
                        {"Block Win: ", rp::kBlockWon}, {"Key Win: ", rp::kKey},    {"Love Given: ", rp::kLoveGiven}};
  const auto rows = shell::rankPointsRows();
  // The loop uses the same index for both lists, so a difference in length has to stop the test
  // here. The rows must also come in the order of the cases.
  ASSERT_EQ(rows.size(), std::size(cases));
  for (std::size_t n = 0; n < rows.size(); ++n) {
    EXPECT_EQ(rows[n].label, cases[n].label);
    // stoi skips leading spaces and stops at the first character that is not a digit, so "10 Pts"
    // reads as 10.
    EXPECT_EQ(std::stoi(rows[n].value), cases[n].points) << rows[n].label;
    // The value must have six characters, like "10 Pts", so one with a single digit has to be
    // padded.
    EXPECT_EQ(rows[n].value.size(), std::string("10 Pts").size()) << "the values stand in one column";
  }
  shell::showPage(s.w(), 4);
  EXPECT_TRUE(frameShows("Love Given: "));
}

// The page stands at its placed corner: a title 10 pixels above it and the text 55 below it, or the text
// 10 below it on the untitled page; lines 25 apart within a paragraph and 35 between paragraphs; the
// points table 40 from the paragraphs on either side, its rows 25 apart on one column.
TEST_F(RulesScreen, PagesAreLaidOutFromTheirCorner) {
  const auto* info = s.w().findFirst<shell::obj_rulesInfo>();
  ASSERT_NE(info, nullptr);
  // Returns a copy of the recorded texts in drawing order, so the list for one page stays usable
  // after another is drawn.
  const auto drawnPage = [&](int tab) {
    shell::showPage(s.w(), tab);
    s.h.renderer.texts.clear();
    s.h.frames(1);
    return s.h.renderer.texts;
  };
  const auto indexOf = [](const auto& texts, const std::string& text) {
    for (std::size_t n = 0; n < texts.size(); ++n)
      if (texts[n].text == text) return n;
    // This lambda returns an index, and an ASSERT would need it to return void, so the failure is
    // recorded and index 0 is returned.
    ADD_FAILURE() << "not drawn: " << text;
    return std::size_t{0};
  };

  const auto untitled = drawnPage(2);
  const std::size_t first = indexOf(untitled, "A player with no tile that matches an end must pass.");
  EXPECT_EQ(untitled[first].y, info->y + 10);
  int lineGaps = 0, paragraphGaps = 0;
  // Measures each line against the one before and stops at the first text that does not start at
  // the page's left edge. Three wide gaps mean four paragraphs.
  for (std::size_t n = first + 1; n < untitled.size() && untitled[n].x == info->x; ++n) {
    const double gap = untitled[n].y - untitled[n - 1].y;
    EXPECT_TRUE(gap == 25 || gap == 35) << "before: " << untitled[n].text;
    (gap == 25 ? lineGaps : paragraphGaps) += 1;
  }
  EXPECT_EQ(paragraphGaps, 3);
  EXPECT_GT(lineGaps, 0);

  const auto ranking = drawnPage(4);
  const std::size_t title = indexOf(ranking, "Ranking Up");
  EXPECT_EQ(ranking[title].y, info->y - 10);
  EXPECT_EQ(ranking[title + 1].y, info->y + 55);
  const std::size_t firstRow = indexOf(ranking, "Game Win: ");
  const std::size_t lastRow = indexOf(ranking, "Love Given: ");
  EXPECT_EQ(ranking[firstRow].y, ranking[firstRow - 1].y + 40);
  // Six rows leave five gaps, so the last row lies 125 pixels below the first.
  EXPECT_EQ(ranking[lastRow].y, ranking[firstRow].y + 5 * 25);
  // A row is drawn as two texts, the label and then its value, so the paragraph after the table is
  // two entries past the last label.
  EXPECT_EQ(ranking[lastRow + 2].y, ranking[lastRow].y + 40) << "the paragraph after the table";
  for (std::size_t n = firstRow; n <= lastRow + 1; ++n) EXPECT_EQ(ranking[n].x, info->x + 285) << ranking[n].text;
}

// On phones the rules room lets its pictures go when it leaves for the tutorial, not when it goes back.
TEST_F(RulesScreen, OnlyTheWayToTheTutorialReleasesThePicturesOnPhones) {
  struct Case {
    bool controls;
    const char* arrives;
    bool flushed;
  };
  const Case cases[] = {{true, "room_controls", true}, {false, "LandingRoom", false}};
  for (const Case& c : cases) {
    ShellWorld fresh;
    fresh.h.platform.kindNow = common::PlatformKind::Android;
    fresh.startIn("LandingRoom");
    fresh.goTo("room_rules");
    fresh.h.frames(1);
    // Only flushes that come after this point count, whatever the start and the earlier room
    // changes caused.
    const int flushesBefore = fresh.h.renderer.flushes;
    engine::Instance* button = c.controls ? static_cast<engine::Instance*>(fresh.w().findFirst<shell::obj_ControlsBtn>())
                                          : fresh.w().findFirst<shell::obj_backBtn>();
    ASSERT_NE(button, nullptr);
    fresh.h.click(button->x + 10, button->y + 10);
    ASSERT_TRUE(fresh.h.until([&] { return fresh.w().room() == c.arrives; }, 120)) << c.arrives;
    EXPECT_EQ(fresh.h.renderer.flushes > flushesBefore, c.flushed) << c.arrives;
  }
}

}  // namespace
