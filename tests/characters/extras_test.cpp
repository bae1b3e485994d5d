/*
 * Checks the glasses and hat steppers, first as the plain function nextOpenExtra and then on the
 * real screen by clicking its controls. Each screen test stores a character in slot 2, opens
 * avatar_unlocks, taps the steppers and presses save, then compares the message shown with what
 * the save file holds. The highest rank earned decides which values a tap can reach, and the saved
 * values decide whether there is anything to write.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "character_screens.h"
#include "characters/avatar_create.h"
#include "characters/extras_save.h"
#include "characters/extras_steppers.h"
#include "common/unlock_table.h"
#include "shell/dialogs.h"

namespace {

using namespace characters_testing;

// The values a stepper shows after each of `taps` taps from `start`.
std::vector<int> tapsFrom(int start, int taps, int last, characters::ExtraOpen open, int maxRankEarned) {
  std::vector<int> seen;
  int value = start;
  // Each result is the start of the next tap. The start itself is not listed, so two taps from 8
  // give {9, 0}.
  for (int i = 0; i < taps; ++i) seen.push_back(value = characters::nextOpenExtra(value, last, open, maxRankEarned));
  return seen;
}

TEST(ExtrasTiers, EachTapGivesTheNextOpenValueOrNone) {
  struct Case {
    const char* what;
    characters::ExtraOpen open;
    int last, maxRankEarned, start, taps;
    std::vector<int> expected;
  };
  // The open tiers end the cycle before last does: at rank 4 the glasses go back to 0 after 4,
  // although 15 exist. A value above the open tiers, such as 12 at rank 4, also goes to 0 first
  // and then on from 1.
  const Case cases[] = {
      {"nothing open at rank 3", common::glassesOpen, 15, 3, 0, 2, {0, 0}},
      {"nothing open at rank 3", common::hatOpen, 18, 3, 0, 2, {0, 0}},
      {"first glasses tier", common::glassesOpen, 15, 4, 0, 5, {1, 2, 3, 4, 0}},
      {"second glasses tier ends at 9", common::glassesOpen, 15, 8, 8, 2, {9, 0}},
      {"every hat from rank 11", common::hatOpen, 18, 11, 16, 3, {17, 18, 0}},
      {"a value above the open tiers", common::glassesOpen, 15, 4, 12, 2, {0, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(tapsFrom(c.start, c.taps, c.last, c.open, c.maxRankEarned), c.expected);
  }
}

class ExtrasScreen : public ::testing::Test, public CharacterScreens {
 protected:
  // The slot and both globals have to be set before the room is entered, because the steppers
  // start from them. The character's own rank stays 4 whatever maxRankEarned is, so a test that
  // gets past glasses 4 shows that the global opens the tiers.
  void openWith(int shades, int hat, int maxRankEarned) {
    characters::CharRecord r = character("Dresser", 12, 4);
    r.avatarShades = shades;
    r.avatarHat = hat;
    ASSERT_TRUE(characters::createCharacter(world, 2, r));
    world.globals.charCreate = 2;
    world.globals.maxRankEarned = maxRankEarned;
    enter("avatar_unlocks");
  }
  characters::avatarCreate& avatar() { return *world.findFirst<characters::avatarCreate>(); }
  template <class Control>
  void tap(int times = 1) {
    // The control has to be in the room, since the pointer is used unchecked. The click lands 10
    // pixels inside its position.
    const Control& c = *world.findFirst<Control>();
    for (int i = 0; i < times; ++i) h.click(c.x + 10, c.y + 10);
  }
  // Presses save and closes the message it shows; gives the message.
  std::string save() {
    tap<characters::obj_saveBtn>();
    const auto* message = world.findFirst<shell::oMsgActionPanel>();
    // The caption is copied before the click on OK, which closes the message it belongs to.
    const std::string caption = message ? message->caption : std::string{};
    if (const auto* ok = world.findFirst<shell::oOkBtn>()) {
      h.click(ok->x, ok->y);
      h.frames(2);
    }
    return caption;
  }
  characters::CharRecord saved() { return characters::loadSlot(world, "save2"); }
};

TEST_F(ExtrasScreen, TheSteppersStartFromWhatTheCharacterWearsAndDressTheAvatar) {
  openWith(3, 5, 8);
  EXPECT_EQ(world.findFirst<characters::obj_glasses>()->index, 3);
  EXPECT_EQ(world.findFirst<characters::obj_Hat>()->index, 5);
  tap<characters::obj_glasses>(2);
  tap<characters::obj_Hat>();
  EXPECT_EQ(avatar().shades, 5);
  EXPECT_EQ(avatar().hat, 6);
}

TEST_F(ExtrasScreen, SavingWithoutAChangeWritesNothing) {
  openWith(2, 1, 4);
  const std::string before = savedText();
  EXPECT_EQ(save(), "No changes#were made");
  // At rank 4 five taps go once round the cycle, 3, 4, 0, 1, 2, and end on the saved value. The
  // save compares values, not whether anything was tapped.
  tap<characters::obj_glasses>();  // 3
  tap<characters::obj_glasses>();  // 4
  tap<characters::obj_glasses>();  // 0
  tap<characters::obj_glasses>();  // 1
  tap<characters::obj_glasses>();  // 2, as saved
  EXPECT_EQ(save(), "No changes#were made");
  EXPECT_EQ(savedText(), before);
  EXPECT_EQ(world.globals.pauseEvents, 0);
}

TEST_F(ExtrasScreen, ASaveWritesBothValuesOnceAndCheers) {
  openWith(0, 0, 11);
  world.globals.playVoice = 1;
  tap<characters::obj_glasses>(2);
  tap<characters::obj_Hat>(3);
  EXPECT_EQ(save(), "Changes saved");
  EXPECT_EQ(h.audio.started.back(), "vo_yeahMan");
  EXPECT_EQ(saved().avatarShades, 2);
  EXPECT_EQ(saved().avatarHat, 3);
  EXPECT_EQ(saved().name, "Dresser");
  // A second save finds nothing to write, so the first one also renewed the values that the screen
  // compares with.
  EXPECT_EQ(save(), "No changes#were made");
}

TEST_F(ExtrasScreen, TakingOffSavedExtrasIsSaved) {
  openWith(4, 6, 4);
  // Both start at or above the end of the open tier, so one tap gives 0. Zero has to count as a
  // change like any other value.
  tap<characters::obj_glasses>();  // past the open tier: none
  tap<characters::obj_Hat>();
  EXPECT_EQ(avatar().shades, 0);
  EXPECT_EQ(avatar().hat, 0);
  EXPECT_EQ(save(), "Changes saved");
  EXPECT_EQ(saved().avatarShades, 0);
  EXPECT_EQ(saved().avatarHat, 0);
}

}  // namespace
