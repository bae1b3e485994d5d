/*
 * Drives the screen with the three character slots through presses, releases and frames, and
 * checks what it draws and where it leads. Tests save their characters before entering room4,
 * because the screen shows what the save file held when it was opened. An empty slot leads to the
 * editor, a filled one copies its character into the globals and goes on to the game choice, and
 * the rank domino on a filled slot leads to its statistics instead. Each way out leaves the slot
 * number in charCreate for the next screen.
 */
#include <gtest/gtest.h>

#include "character_screens.h"
#include "characters/avatar_create.h"
#include "characters/nation_table.h"
#include "characters/rank_button.h"
#include "characters/slot_hint.h"
#include "characters/save_file_notice.h"
#include "characters/slot_panel.h"
#include "shell/dialogs.h"

namespace {

using characters::obj_statsPanel;
using characters_testing::CharacterScreens;
using characters_testing::kRankDominoes;
using characters_testing::kSlotCentres;

class SlotsScreen : public ::testing::Test, public CharacterScreens {
 protected:
  // Dereferences the lookup, so it may be used only once the slots screen is open.
  obj_statsPanel& panel(int slot) { return *characters::slotPanel(world, slot); }
  void fillSlot(int slot, const characters::CharRecord& r) { ASSERT_TRUE(characters::createCharacter(world, slot, r)); }
};

TEST_F(SlotsScreen, WithNoSaveFileEverySlotIsEmptyAndTheHintAsksForACharacter) {
  enter("room4");
  for (int slot = 1; slot <= 3; ++slot) EXPECT_FALSE(panel(slot).filled()) << slot;
  EXPECT_FALSE(world.exists<characters::obj_rankBtn>());
  EXPECT_FALSE(world.exists<characters::avatarCreate>());
  h.frames(400);  // the empty screen's hint never fades
  EXPECT_TRUE(h.renderer.wrote("Click a slot to create a character"));
  EXPECT_EQ(world.findFirst<characters::object314>()->alpha, 1);
}

TEST_F(SlotsScreen, PhonesAreToldToTap) {
  // Set before the room is entered, so the hint already finds the platform when it picks its
  // wording.
  h.platform.kindNow = common::PlatformKind::Android;
  enter("room4");
  EXPECT_TRUE(h.renderer.wrote("Tap a slot to create a character"));
}

TEST_F(SlotsScreen, TappingAnEmptySlotOpensTheEditorForIt) {
  enter("room4");
  // The positions count from 0 and the slots from 1, so index 1 is slot 2, as the check on
  // charCreate confirms.
  click(kSlotCentres[1]);
  EXPECT_TRUE(reaches("avatar_select"));
  EXPECT_EQ(world.globals.charCreate, 2);
}

TEST_F(SlotsScreen, TappingAFilledSlotMakesItsCharacterActive) {
  fillSlot(3, character("Marcus", 28, 5));
  // Starts from another nation, so that the 28 found afterwards can only come from the saved
  // character.
  world.globals.nationality = 1;
  enter("room4");
  ASSERT_TRUE(panel(3).filled());
  click(kSlotCentres[2]);
  EXPECT_TRUE(reaches("gameStyleSelect"));
  EXPECT_EQ(world.globals.userName, "Marcus");
  EXPECT_EQ(world.globals.nationality, 28);
  EXPECT_EQ(world.globals.rank, 5);
  EXPECT_EQ(world.globals.charCreate, 3);
}

TEST_F(SlotsScreen, AFilledSlotShowsItsTitleNameFlagAndRankDomino) {
  fillSlot(1, character("Keisha", 52, 7));
  enter("room4");
  EXPECT_TRUE(h.renderer.wrote("Hotsteppa"));
  EXPECT_TRUE(h.renderer.wrote("Keisha"));
  EXPECT_TRUE(h.renderer.drew("spr_england"));
  ASSERT_EQ(world.count<characters::obj_rankBtn>(), 1);
  // The sprite name carries the rank, so rank 7 gives "s7".
  EXPECT_EQ(world.findFirst<characters::obj_rankBtn1>()->sprite_index, "s7");
  EXPECT_EQ(world.count<characters::avatarCreate>(), 1);
}

TEST_F(SlotsScreen, ASlotWithoutANationShowsNoFlag) {
  fillSlot(1, character("Nobody", 0, 1));
  enter("room4");
  EXPECT_TRUE(h.renderer.wrote("Nobody"));
  for (const characters::Nation& nation : characters::NationTable) EXPECT_FALSE(h.renderer.drew(std::string(nation.flag)));
}

TEST_F(SlotsScreen, ReleasingOnAnotherSlotDoesNothing) {
  // Slot 2 is filled so that a release wrongly taken as a click there would put "Marcus" into
  // userName, where the last check would see it.
  fillSlot(2, character("Marcus", 28, 2));
  enter("room4");
  h.press(kSlotCentres[0].x, kSlotCentres[0].y);
  EXPECT_TRUE(panel(1).showsPressed());
  h.moveTo(kSlotCentres[1].x, kSlotCentres[1].y);
  h.release(kSlotCentres[1].x, kSlotCentres[1].y);
  // Gives a room change time to happen, so that staying in room4 means something.
  h.frames(2);
  EXPECT_EQ(world.room(), "room4");
  EXPECT_FALSE(panel(1).showsPressed());
  EXPECT_EQ(world.globals.charCreate, 0);
  EXPECT_EQ(world.globals.userName, "");
}

TEST_F(SlotsScreen, WhileOneSlotIsHeldTheOthersTakeNoPress) {
  enter("room4");
  h.press(kSlotCentres[0].x, kSlotCentres[0].y);
  // A second pointer press elsewhere while the first slot still shows pressed.
  h.press(kSlotCentres[2].x, kSlotCentres[2].y);
  // Slot 1 has not been released yet, and as long as it is held the other panels must ignore the
  // pointer altogether.
  EXPECT_FALSE(panel(3).showsPressed());
  EXPECT_EQ(panel(3).IsClicked, 0);
}

TEST_F(SlotsScreen, TheRankDominoOpensTheRankingScreenWithoutActivatingTheSlot) {
  fillSlot(2, character("Marcus", 28, 4));
  // An empty room is enough, since the test only asks whether the screen leads there.
  h.rooms.add("rankingInfo", [](engine::RoomBuilder&) {});
  enter("room4");
  h.press(kRankDominoes[1].x, kRankDominoes[1].y);
  // A press on the domino must not reach the slot panel too, or one touch would both open the
  // statistics and choose the character.
  EXPECT_EQ(panel(2).IsClicked, 0);
  EXPECT_FALSE(panel(2).showsPressed());
  h.release(kRankDominoes[1].x, kRankDominoes[1].y);
  EXPECT_TRUE(reaches("rankingInfo"));
  EXPECT_EQ(world.globals.charCreate, 2);
  // Looking at the statistics stores the slot number but does not make the character active, so
  // the user name stays empty.
  EXPECT_EQ(world.globals.userName, "");
}

TEST_F(SlotsScreen, TheTwoHintsTakeTurnsOnceACharacterExists) {
  fillSlot(1, character("Marcus", 28, 2));
  enter("room4");
  // The reference is kept across all the frames below, because one instance changes its text
  // instead of being replaced.
  const auto& hint = *world.findFirst<characters::object314>();
  EXPECT_EQ(hint.shown, 0);
  h.frames(2 * common::kFrameRate);
  EXPECT_TRUE(hint.fading);
  h.frames(50);
  // Half faded after 50 frames means about 0.01 per frame, so a full fade takes about 100. The 55
  // frames that follow bring the total to 105, just past the change to the second hint at full
  // strength.
  EXPECT_NEAR(hint.alpha, 0.5, 0.05);
  h.frames(55);
  EXPECT_EQ(hint.shown, 1);
  EXPECT_EQ(hint.alpha, 1);
  EXPECT_FALSE(hint.fading);
  EXPECT_TRUE(h.renderer.wrote("Click on a domino to view stats"));
}

TEST_F(SlotsScreen, EnteringInSinglePlayReadsTheHighestRankReached) {
  {
    characters::SaveFileBracket save(world);
    // No character is saved in this test, so the 9 can come only from the [User] section. The
    // bracket is closed before the room is entered, so the value is on disk by then.
    save.write().writeReal("User", "maxRank", 9);
    ASSERT_TRUE(save.close());
  }
  enter("room4");
  EXPECT_EQ(world.globals.maxRankEarned, 9);
}

// One flipped bit in a slot's header: the slot is not shown empty with no word, and the next character
// made there does not write over what the file held.
TEST_F(SlotsScreen, ADamagedSlotIsToldNotShownSilentlyEmpty) {
  fillSlot(1, character("Keisha", 52, 7));
  std::string text = savedText();
  // The replacement has the same seven characters but for one letter, so all the rest of the file
  // stays where it was.
  text.replace(text.find("[save1]"), 7, "[savE1]");
  const std::string damaged = characters::script_crypt(text, common::settings::kSaveFileKey);
  ASSERT_TRUE(world.files.write(characters::kSaveFileName, damaged));
  enter("room4");
  // The notice needs frames to run before it can open its message.
  h.frames(2);
  ASSERT_TRUE(shell::messageOpen(world));
  EXPECT_EQ(world.findFirst<shell::oMsgActionPanel>()->caption, characters::kDamagedSaveCaption);
  // The kept file must hold the very bytes that were found, so Keisha's data is still there to be
  // recovered.
  EXPECT_EQ(world.files.read(characters::kDamagedFileName), damaged);
}

}  // namespace
