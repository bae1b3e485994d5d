/*
 * Drives the character editor as a player would, with clicks and typed keys, and checks the
 * results in the globals, the avatar, the dialog caption, the drawn text and the save file. Most
 * tests go through openFor, which enters the slots screen, picks a slot and waits for the editor;
 * they then change the look, nation or name and press the create button. A refused or failed
 * creation must leave the room and the file as they were, while a good one writes the section and
 * goes back to the slots screen.
 */
#include <gtest/gtest.h>

#include "rules/character_names.h"

#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "character_screens.h"
#include "characters/avatar_create.h"
#include "characters/create_button.h"
#include "characters/editor_tabs.h"
#include "characters/look_selectors.h"
#include "characters/name_field.h"
#include "characters/nation_picker.h"
#include "characters/slot_panel.h"
#include "shell/dialogs.h"

namespace {

using namespace characters_testing;

class AvatarEditor : public ::testing::Test, public CharacterScreens {
 protected:
  // The editor opened from the slots screen's slot `slot`.
  void openFor(int slot) {
    world.globals.nationality = 17;  // whatever the last character's nation was
    enter("room4");
    // Slots count from 1 and the array from 0.
    click(kSlotCentres[slot - 1]);
    ASSERT_TRUE(reaches("avatar_select"));
    h.frames(1);
  }
  characters::avatarCreate& avatar() { return *world.findFirst<characters::avatarCreate>(); }
  std::string dialogCaption() {
    // With no dialog open the caption reads as empty, so a test expecting a message fails on the
    // comparison and not on a null pointer.
    const auto* panel = world.findFirst<shell::oMsgActionPanel>();
    return panel ? panel->caption : std::string{};
  }
  void create() {
    click(kCreateButton);
    // The frame lets the message, if there is one, appear before the caption is read.
    h.frames(1);
  }
  // The keys and values of a section as the file holds them, in order.
  std::vector<std::pair<std::string, std::string>> savedSection(const std::string& section) {
    std::istringstream lines(savedText());
    std::vector<std::pair<std::string, std::string>> keys;
    std::string line;
    bool inside = false;
    while (std::getline(lines, line)) {
      // getline leaves the carriage return of a CRLF line ending in place; it would spoil both the
      // header comparison and the last character of each value.
      if (!line.empty() && line.back() == '\r') line.pop_back();
      if (!line.empty() && line.front() == '[') {
        // Each header decides anew whether the lines after it belong, so reading stops counting at
        // the next section.
        inside = line == "[" + section + "]";
        continue;
      }
      const auto equals = line.find('=');
      // Cut at the first equals sign: `nation=2` gives "nation" and "2". Quotes around a value are
      // kept, because the tests check the file's exact form.
      if (inside && equals != std::string::npos) keys.emplace_back(line.substr(0, equals), line.substr(equals + 1));
    }
    return keys;
  }
};

TEST_F(AvatarEditor, OpensOnTheFacePageWithAPlainFaceAndTheFirstNation) {
  openFor(1);
  // The 17 set before opening must be gone, which shows that the editor resets the nation itself.
  EXPECT_EQ(world.globals.nationality, 1);
  EXPECT_EQ(avatar().look(), characters::AvatarLook{});
  EXPECT_EQ(world.count<characters::LookSelector>(), 8);
  EXPECT_EQ(world.count<characters::LookCaption>(), 8);
  EXPECT_FALSE(world.exists<characters::obj_nationSelect>());
}

TEST_F(AvatarEditor, SelectorsTurnTheirValueRoundToZero) {
  openFor(1);
  struct Turn {
    Point selector;
    int times;
    // A pointer to member lets one loop read a different part of the look in each row.
    int characters::AvatarLook::*value;
    int expected;
  };
  // The rows build on each other within one editor. Twelve clicks take the eyes from 0 to 12 and
  // the thirteenth brings them back to 0; the hair likewise goes to 25 and then to 0. The eyebrows
  // have three values, so three clicks already return to 0.
  for (const Turn& t : {Turn{kEyeSelector, 12, &characters::AvatarLook::avatarEye, 12},
                        Turn{kEyeSelector, 1, &characters::AvatarLook::avatarEye, 0},
                        Turn{kHairSelector, 25, &characters::AvatarLook::avatarHair, 25},
                        Turn{kHairSelector, 1, &characters::AvatarLook::avatarHair, 0},
                        Turn{kEyebrowSelector, 3, &characters::AvatarLook::avatarEyebrow, 0}}) {
    clickTimes(t.selector, t.times);
    EXPECT_EQ(avatar().look().*t.value, t.expected);
  }
}

TEST_F(AvatarEditor, TheNationArrowsWrapRound) {
  openFor(1);
  click(kNationTab);
  ASSERT_TRUE(world.exists<characters::obj_nationSelect>());
  EXPECT_FALSE(world.exists<characters::LookSelector>());
  click(kNationLeftArrow);
  // One step left from nation 1 lands on the last one, 55, and one step right from there is 1
  // again.
  EXPECT_EQ(world.globals.nationality, 55);
  EXPECT_TRUE(h.renderer.wrote("Zimbabwe"));
  click(kNationRightArrow);
  EXPECT_EQ(world.globals.nationality, 1);
  EXPECT_TRUE(h.renderer.wrote("Antigua and Barbuda"));
  EXPECT_TRUE(h.renderer.drew("spr_Antigua_and_Barbuda"));
}

TEST_F(AvatarEditor, ATabLeftWithoutReleaseKeepsThePageAndItsHighlight) {
  openFor(1);
  h.press(kNationTab.x, kNationTab.y);
  // Released 200 pixels below the tab, so the press doesn't count as a click: the highlight stays
  // on frame 0 and the eight selectors of the face page remain.
  h.release(kNationTab.x, kNationTab.y + 200);
  EXPECT_EQ(world.findFirst<characters::obj_countryBtn>()->image_index, 0);
  EXPECT_EQ(world.count<characters::LookSelector>(), 8);
}

TEST_F(AvatarEditor, AnEmptyNameIsRequiredAndNothingIsWritten) {
  openFor(1);
  create();
  EXPECT_EQ(dialogCaption(), "Character name#required");
  // Not even an empty save file may be left behind by the refused attempt.
  EXPECT_FALSE(world.files.exists(characters::kSaveFileName));
  EXPECT_EQ(world.room(), "avatar_select");
}

TEST_F(AvatarEditor, ARefusedNameLeavesTheFileAsItWas) {
  // Fills another slot first, so that there is real content in the file that a refused name could
  // damage.
  ASSERT_TRUE(characters::createCharacter(world, 2, character("Keisha", 52, 7)));
  const auto before = world.files.read(characters::kSaveFileName);
  openFor(1);
  // One name for each refusal: a name already taken, a character that isn't allowed, and a digit
  // at the start.
  for (const auto& [typed, refusal] : std::vector<std::pair<std::string, std::string_view>>{
           {"Don", rules::kNameTakenRefusal}, {"ab#c", rules::kNameLettersRefusal},
           {"4ever", rules::kNameStartRefusal}}) {
    typeName(typed);
    create();
    EXPECT_EQ(dialogCaption(), refusal) << typed;
    // An open message locks the name field, so it has to be closed before the next name can be
    // typed.
    shell::closeDialogs(world);
    h.frames(1);
  }
  // Compares the file's whole content, so a change in any slot would show.
  EXPECT_EQ(world.files.read(characters::kSaveFileName), before);
  EXPECT_EQ(world.room(), "avatar_select");
}

// The refusal's message locks the field under it: keys typed and presses on the field while it shows
// change nothing, and once it is closed typing goes on from the name as it was.
TEST_F(AvatarEditor, AnOpenMessageLocksTheNameFieldTypingIncluded) {
  openFor(1);
  typeName("ab#c");
  create();
  ASSERT_EQ(dialogCaption(), rules::kNameLettersRefusal);
  auto& field = *world.findFirst<characters::obj_newName>();
  for (const char c : std::string("xyz")) world.input.typed(static_cast<unsigned char>(c));
  h.frames(1);
  // Backspace and Enter get a frame each, so either one would have had its own chance to alter the
  // text or the focus.
  world.input.keyDown(engine::Key::Backspace);
  h.frames(1);
  world.input.keyDown(engine::Key::Enter);
  h.frames(1);
  EXPECT_EQ(field.typedText(), "ab#c");
  EXPECT_EQ(field.inputActive, 1);
  // The focus is dropped by hand so that the press below would visibly bring it back if the field
  // accepted it.
  field.inputActive = 0;
  click(kNameField);
  EXPECT_EQ(field.inputActive, 0) << "a press under the message does not take the focus";
  // Restores the focus the field had before; the typing after the message is closed needs it.
  field.inputActive = 1;
  shell::closeDialogs(world);
  h.frames(1);
  world.input.typed('d');
  h.frames(1);
  EXPECT_EQ(field.typedText(), "ab#cd");
}

TEST_F(AvatarEditor, TheNameFieldTakesEightCharacters) {
  openFor(1);
  typeName("abcdefghijk");
  // Of the eleven letters typed the first eight are kept and the rest are dropped.
  EXPECT_EQ(world.findFirst<characters::obj_newName>()->typedText(), "abcdefgh");
}

TEST_F(AvatarEditor, OnPhonesTheNameIsAskedForAndKeptWithItsHashesEscaped) {
  h.platform.kindNow = common::PlatformKind::Android;
  openFor(1);
  // The answer has to be queued before the click, as the field's prompt takes it from there.
  h.platform.answers.push_back({true, "ab#cdefghij"});
  click(kNameField);
  h.frames(2);
  ASSERT_EQ(h.platform.prompts.size(), 1u);
  EXPECT_EQ(h.platform.prompts[0], "Enter your character name");
  const auto& field = *world.findFirst<characters::obj_newName>();
  // The limit of eight applies before the escaping: "ab#cdefghij" is cut to "ab#cdefg", and the
  // backslash then makes the stored text nine characters long.
  EXPECT_EQ(field.input, "ab\\#cdefg");
  // The events paused for the prompt must be running again, or the create button below would not
  // answer.
  EXPECT_EQ(world.globals.pauseEvents, 0);
  create();
  // Escaping doesn't let the hash through: the name is refused just as when it is typed on a
  // keyboard.
  EXPECT_EQ(dialogCaption(), rules::kNameLettersRefusal);
}

TEST_F(AvatarEditor, CreatingWritesTheWholeSectionInSaveOrderAndReturnsToTheSlots) {
  openFor(2);
  clickTimes(kEyeSelector, 3);
  click(kNationTab);
  // A single step from nation 1, which gives the 2 expected in the file and in the slot.
  click(kNationRightArrow);
  typeName("ab");
  create();
  EXPECT_TRUE(h.audio.started.size() > 0 && h.audio.started.back() == "vo_yeahMan");
  ASSERT_TRUE(reaches("room4"));
  // Creating a character doesn't make it the active one; both globals are filled only when its
  // slot is chosen, as at the end of this test.
  EXPECT_EQ(world.globals.charCreate, 0);
  EXPECT_EQ(world.globals.userName, "");

  // The order is part of the check, which is why this is a list and not a map. The name is stored
  // in quotes with its first letter raised, "ab" becoming "Ab", while the numbers are bare. Apart
  // from the eyes and the nation the values are those of a fresh character, including a rank of 1.
  const std::vector<std::pair<std::string, std::string>> expected{
      {"name", "\"Ab\""},        {"nation", "2"},     {"skinTone", "0"},      {"avatarChin", "0"},
      {"avatarEye", "3"},    {"avatarEyebrow", "0"}, {"avatarMouth", "0"}, {"avatarNose", "0"},
      {"avatarHair", "0"},   {"avatarHairColour", "0"}, {"avatarShades", "0"}, {"avatarHat", "0"},
      {"wins", "0"},         {"setWins", "0"},    {"gamesLost", "0"},     {"setsLost", "0"},
      {"blocks", "0"},       {"blockWins", "0"},  {"loveGiven", "0"},     {"loveRecieved", "0"},
      {"score", "0"},        {"rank", "1"},       {"wins500", "0"},       {"lost500", "0"},
      {"wins250", "0"},      {"lost250", "0"},    {"keyWins", "0"}};
  const auto saved = savedSection("save2");
  // A missing or extra key stops the test here, before the loop indexes both lists.
  ASSERT_EQ(saved.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(saved[i].first, expected[i].first) << i;
    EXPECT_EQ(saved[i].second, expected[i].second) << expected[i].first;
  }

  // The new character shows in its slot.
  h.frames(1);
  const characters::obj_statsPanel* slot = characters::slotPanel(world, 2);
  ASSERT_TRUE(slot && slot->filled());
  EXPECT_EQ(slot->name_, "Ab");
  EXPECT_EQ(slot->avatarEye_, 3);
  EXPECT_TRUE(h.renderer.wrote("Wutless"));
  EXPECT_TRUE(h.renderer.drew("spr_Aruba"));

  // And it can be chosen to play.
  click(kSlotCentres[1]);
  ASSERT_TRUE(reaches("gameStyleSelect"));
  EXPECT_EQ(world.globals.userName, "Ab");
  EXPECT_EQ(world.globals.nationality, 2);
  EXPECT_EQ(world.globals.rank, 1);
}

TEST_F(AvatarEditor, ACharacterThatCannotBeSavedIsNotReportedAsCreated) {
  // Entered without a slot to fill, so there is nowhere to write the character.
  world.globals.charCreate = 0;
  enter("avatar_select");
  typeName("Marcus");
  create();
  EXPECT_EQ(dialogCaption(), characters::kCharacterNotSaved);
  EXPECT_EQ(world.room(), "avatar_select");
  EXPECT_FALSE(world.files.exists(characters::kSaveFileName));
  // The test for an empty list comes first because back() on an empty vector is undefined.
  EXPECT_TRUE(h.audio.started.empty() || h.audio.started.back() != "vo_yeahMan");
}

TEST_F(AvatarEditor, AnUntouchedEditorCreatesThePlainFaceOfTheFirstNation) {
  openFor(3);
  typeName("LoVeR");
  create();
  ASSERT_TRUE(reaches("room4"));
  const characters::CharRecord saved = characters::loadSlot(world, "save3");
  // Starts from a default record and changes only name and nation, so comparing whole records also
  // proves that all the other fields were saved at their defaults. "LoVeR" is stored as "Lover":
  // the first letter is raised and the others are lowered.
  characters::CharRecord expected;
  expected.name = "Lover";
  expected.nation = 1;
  EXPECT_EQ(saved, expected);
}

}  // namespace
