/*
 * Checks the ranking screen at two levels: the page contents built by rankingPage and unlockLine
 * as plain data, and the running screen driven through a test harness. The screen tests start from
 * three saved characters, choose one through the global charCreate and then enter the room,
 * because the screen takes its slot from that global. From there they press, release and step
 * frames, and read the outcome from drawn sprites, written text, the globals and the save file.
 * Swipes turn the pages, and the delete button goes through a yes/no question before the save file
 * changes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "character_screens.h"
#include "characters/avatar_create.h"
#include "characters/nation_table.h"
#include "characters/ranking_control.h"
#include "characters/ranking_delete.h"
#include "characters/ranking_pages.h"
#include "characters/save_accesses.h"
#include "shell/dialogs.h"
#include "shell/option_pages.h"

namespace {

using namespace characters_testing;
using characters::LoadedCopies;

// Gathers the row labels in page order, so one comparison covers which rows exist, how many there
// are and their order.
std::vector<std::string> labels(const characters::RankingPage& page) {
  std::vector<std::string> out;
  for (const auto& row : page.rows) out.push_back(row.label);
  return out;
}

// Runs the rank and score through script_rankTitle as well as setting the fields, because the
// tests compare the title text shown in the first row.
LoadedCopies titled(int rank, int score) {
  LoadedCopies c;
  c.rank_ = rank;
  c.score_ = score;
  rules::script_rankTitle(rank, score, c);
  return c;
}

// The unlock row depends on both the current rank and the highest rank ever earned. A character at
// rank 5 with a highest rank of 5 still has "New Location" ahead, but with a highest rank of 6 the
// row disappears, since that unlock was reached before.
TEST(RankingPages, TheFirstPageShowsTheNextRankAndTheUnlockOnlyWhereTheyApply) {
  struct Case {
    int rank, maxRankEarned;
    std::vector<std::string> labels;
    std::string unlocks;
  };
  const Case cases[] = {
      {1, 1, {"Rank 1:", "Current Points:", "Next Rank:", "Points needed:"}, ""},  // rank 2 opens nothing
      {3, 3, {"Rank 3:", "Current Points:", "Next Rank:", "Points needed:", "Unlocks:"}, "Avatar Extras"},
      {5, 5, {"Rank 5:", "Current Points:", "Next Rank:", "Points needed:", "Unlocks:"}, "New Location"},
      {5, 6, {"Rank 5:", "Current Points:", "Next Rank:", "Points needed:"}, ""},  // already opened
      {9, 9, {"Rank 9:", "Current Points:", "Next Rank:", "Points needed:"}, ""},
      {11, 11, {"Rank 11:", "Current Points:", "Next Rank:", "Points needed:", "Unlocks:"}, "New Location"},
      {12, 12, {"Rank 12:", "Current Points:"}, ""},
      {13, 13, {"Rank 13:", "Current Points:"}, ""},  // online only: a title, and no rank above it
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rank);
    const characters::RankingPage page = characters::rankingPage(1, titled(c.rank, 10), c.maxRankEarned, {});
    EXPECT_EQ(labels(page), c.labels);
    // The label comparison above puts "Unlocks:" last whenever there is one, so the last row holds
    // the unlock text.
    if (!c.unlocks.empty()) {
      EXPECT_EQ(page.rows.back().value, c.unlocks);
    }
    // The helper is asked with the same pair of ranks, so the page and unlockLine cannot drift
    // apart, also where the answer is an empty string.
    EXPECT_EQ(characters::unlockLine(c.rank, c.maxRankEarned), c.unlocks);
  }
  EXPECT_EQ(characters::rankingPage(1, titled(13, 0), 13, {}).rows[0].value, "Elder Lion");
}

TEST(RankingPages, ValuesCarryThousandsSeparatorsAndTheNextRankSitsApart) {
  LoadedCopies c = titled(4, 25);
  c.wins_ = 1234567;
  // A highest rank of 12 keeps the unlock row away from this rank 4 character, which leaves
  // exactly four rows.
  const characters::RankingPage first = characters::rankingPage(1, c, 12, {});
  ASSERT_EQ(first.rows.size(), 4u);
  EXPECT_EQ(first.rows[0].value, "Part-Time Lover");
  EXPECT_EQ(first.rows[3].value, "110");
  EXPECT_EQ(first.rows[1].y - first.rows[0].y, 35);
  // Rows lie 35 pixels apart, and the next-rank pair starts after 50 more, so this gap is 85.
  EXPECT_EQ(first.rows[2].y - first.rows[1].y, 35 + 50);
  const characters::RankingPage second = characters::rankingPage(2, c, 4, {0, 0, 1000, 500});
  EXPECT_EQ(second.labelRight, 600);
  EXPECT_EQ(second.rows[0].value, "1,234,567");
  EXPECT_EQ(characters::rankingPage(4, c, 4, {}).rows.size(), 5u);
  // Page 4 is the last one with rows. Asking for a page beyond it gives an empty page.
  EXPECT_TRUE(characters::rankingPage(5, c, 4, {}).rows.empty());
}

class RankingScreen : public ::testing::Test, public CharacterScreens {
 protected:
  void SetUp() override {
    // The ranks follow from slot + 2: Slot1 has rank 3, Slot2 rank 4 and Slot3 rank 5. Later tests
    // rely on these numbers for titles and domino sprites.
    for (int slot = 1; slot <= 3; ++slot)
      ASSERT_TRUE(characters::createCharacter(world, slot, character("Slot" + std::to_string(slot), 5, slot + 2)));
  }
  void openFor(int slot) {
    world.globals.charCreate = slot;
    enter("rankingInfo");
  }
  // Press and release share the same height and no move is sent between them, so only the
  // horizontal distance decides the outcome.
  void swipe(double fromX, double toX) {
    h.press(fromX, 200);
    h.release(toX, 200);
  }
  int page() { return shell::selectedPageTab(world); }
  // Dereferences the search result directly, so call it only while a delete button is in the room.
  characters::obj_trash_parent& trash() { return *world.findFirst<characters::obj_trash_parent>(); }
  // Clicks the button at its own position, then steps two frames so that the answer can take
  // effect before the test looks at the result.
  void answer(const engine::Instance& button) {
    h.click(button.x, button.y);
    h.frames(2);
  }
};

TEST_F(RankingScreen, LoadsTheSlotsCharacterWithItsOwnDeleteButton) {
  openFor(2);
  const auto* control = world.findFirst<characters::obj_rankControl>();
  ASSERT_NE(control, nullptr);
  EXPECT_EQ(control->name_, "Slot2");
  EXPECT_EQ(control->newRank, "Part-Time Lover");
  EXPECT_EQ(world.count<characters::obj_trash_parent>(), 1);
  EXPECT_EQ(trash().slot, 2);
  // The button must be the class belonging to slot 2, not merely a shared parent with the slot
  // number set.
  EXPECT_NE(dynamic_cast<characters::obj_trashBtn2*>(&trash()), nullptr);
}

// A record without a nation (0) shows no flag on either stats screen; the name shows all the same.
TEST_F(RankingScreen, ACharacterWithoutANationShowsNoFlagButItsName) {
  // Slot 1 is already filled by SetUp, so this also relies on createCharacter replacing an
  // existing character.
  ASSERT_TRUE(characters::createCharacter(world, 1, character("Nobody", 0, 4)));
  for (const char* room : {"rankingInfo", "avatar_unlocks"}) {
    SCOPED_TRACE(room);
    world.globals.charCreate = 1;
    enter(room);
    // Every flag in the table is looked for, so a wrong flag fails as surely as a default one.
    for (const characters::Nation& n : characters::NationTable) EXPECT_FALSE(h.renderer.drew(std::string(n.flag)));
    EXPECT_TRUE(h.renderer.wrote("Nobody"));
  }
}

TEST_F(RankingScreen, ShowsTheCharactersOwnFaceInTheHeader) {
  characters::CharRecord dressed = character("Dresser", 5, 8);
  dressed.avatarHair = 13;
  dressed.avatarShades = 10;
  dressed.avatarHat = 18;
  ASSERT_TRUE(characters::createCharacter(world, 2, dressed));
  openFor(2);
  ASSERT_EQ(world.count<characters::avatarCreate>(), 1);
  const auto& avatar = *world.findFirst<characters::avatarCreate>();
  EXPECT_EQ(avatar.look(), dressed.look());
  EXPECT_DOUBLE_EQ(avatar.image_xscale, 0.41);
}

TEST_F(RankingScreen, ShowsTheRankDominoOnlyOnTheFirstPageAndOnlyForATitledRank) {
  // Finds sprites by the prefix "spr_r", so a domino of an unexpected rank is counted too. rfind
  // with position 0 matches only at the start of the name.
  auto rankDominoesDrawn = [&] {
    int n = 0;
    for (const auto& d : h.renderer.sprites) n += d.sprite.rfind("spr_r", 0) == 0 ? 1 : 0;
    return n;
  };
  openFor(1);
  h.frames(1);
  EXPECT_TRUE(h.renderer.drew("spr_r3"));
  shell::showPage(world, 2);
  h.frames(1);
  EXPECT_EQ(rankDominoesDrawn(), 0);

  // Rank 13 has a title but no domino. In an online game the screen takes its character from
  // charInfo instead of the save slot, which is why the name below is "Online" although charCreate
  // still points to slot 1.
  characters::CharRecord untitled = character("Online", 5, 13);
  world.globals.gameType = static_cast<int>(common::GameType::Online);
  world.globals.charInfo = characters::toWire(untitled);
  world.room_goto("rankingInfo");
  h.frames(2);
  EXPECT_EQ(world.findFirst<characters::obj_rankControl>()->name_, "Online");
  EXPECT_EQ(rankDominoesDrawn(), 0);
  EXPECT_FALSE(h.renderer.wrote("Next Rank:"));
}

// The distance must exceed 100 pixels: 600 to 500 does nothing, 600 to 499 turns one page. Left
// goes forward and right goes back. The length beyond the limit does not matter, as a 400 pixel
// swipe also moves a single page.
TEST_F(RankingScreen, ASwipeOfMoreThanAHundredPixelsTurnsThePageRoundInBothDirections) {
  openFor(1);
  swipe(600, 500);
  EXPECT_EQ(page(), 1) << "exactly 100 pixels turns nothing";
  swipe(600, 499);
  EXPECT_EQ(page(), 2);
  EXPECT_EQ(h.audio.started.back(), "sound_switchDom");
  swipe(499, 600);
  EXPECT_EQ(page(), 1);
  swipe(400, 800);
  EXPECT_EQ(page(), 4) << "right from the first page wraps to the last";
  swipe(800, 400);
  EXPECT_EQ(page(), 1) << "left from the last page wraps to the first";
}

TEST_F(RankingScreen, AReleaseWhosePressCameBeforeTheScreenTurnsNoPage) {
  world.globals.charCreate = 1;
  enter("room4");
  // Measured from this press, the release at 700 would be a swipe of 200 pixels, so the screen
  // must not accept a press made in another room.
  h.press(900, 600);  // held while the screen changes
  world.room_goto("rankingInfo");
  h.frames(1);
  // Drops sounds started during the room change, so anything in the list afterwards comes from the
  // release.
  h.audio.started.clear();
  h.release(700, 200);
  EXPECT_EQ(page(), 1);
  EXPECT_TRUE(h.audio.started.empty()) << "no page-turn sound either";
  swipe(700, 500);
  EXPECT_EQ(page(), 2) << "the next press starts a swipe as ever";
}

TEST_F(RankingScreen, YesDeletesOnlyTheShownSlotAndKeepsTheHighestRank) {
  {
    characters::SaveFileBracket save(world);
    // The value 7 is higher than the rank of any saved character here, the best being 5. If
    // deletion worked the highest rank out again from the remaining slots, the check at the end
    // would fail.
    save.write().writeReal("User", "maxRank", 7);
    ASSERT_TRUE(save.close());
  }
  openFor(2);
  h.click(trash().x, trash().y);
  const auto* question = world.findFirst<shell::oConfirmActionPanel>();
  ASSERT_NE(question, nullptr);
  EXPECT_EQ(question->caption, "Delete Slot2?");
  h.frames(1);
  EXPECT_TRUE(h.renderer.wrote("DELETE SLOT2?")) << "questions are shown in capitals";
  EXPECT_EQ(trash().dspDialog, 1);
  answer(*world.findFirst<shell::oYesBtn>());
  ASSERT_TRUE(reaches("room4"));
  EXPECT_TRUE(characters::loadSlot(world, "save2").empty());
  EXPECT_EQ(characters::loadSlot(world, "save1").name, "Slot1");
  EXPECT_EQ(characters::loadSlot(world, "save3").name, "Slot3");
  EXPECT_EQ(characters::readMaxRank(world), 7);
  EXPECT_EQ(world.globals.charCreate, 0);
  // Both globals must be back at 0 after the screen is left, so neither the chosen slot nor the
  // pause of the dialog carries over into the slots screen.
  EXPECT_EQ(world.globals.pauseEvents, 0);
}

TEST_F(RankingScreen, NoKeepsTheCharacterAndLetsTheButtonAskAgain) {
  openFor(3);
  h.click(trash().x, trash().y);
  answer(*world.findFirst<shell::oNoBtn>());
  EXPECT_FALSE(shell::questionOpen(world));
  // The flag was raised when the question opened and must fall again on No. The second click then
  // shows that the button is not stuck after one refusal.
  EXPECT_EQ(trash().dspDialog, 0);
  EXPECT_EQ(characters::loadSlot(world, "save3").name, "Slot3");
  h.click(trash().x, trash().y);
  EXPECT_TRUE(shell::questionOpen(world));
}

}  // namespace
