#include <gtest/gtest.h>

#include "server_fixture.h"

namespace server_test {
namespace {

NewCharacter character(std::string name, protocol::AvatarLook look = {}, int nation = 7) {
  return {std::move(name), nation, look};
}

class Characters : public ServerFixture {
 protected:
  void SetUp() override {
    makeAccount("ana@example.com", "secret12");
    makeAccount("bob@example.com", "secret34");
    logIn(1, "ana@example.com", "secret12");
    logIn(2, "bob@example.com", "secret34");
  }

  std::vector<protocol::SlotRecord> slotsOf(SessionId id) {
    return only<protocol::StatusCharSlots>(send(id, protocol::MsgCharsRequest{})).value().slots;
  }
};

TEST_F(Characters, ANewAccountHasNoCharacters) { EXPECT_TRUE(slotsOf(1).empty()); }

TEST_F(Characters, AStoredCharacterComesBackInItsSlotWithAFreshRecord) {
  const protocol::AvatarLook look{2, 1, 12, 2, 8, 3, 25, 3, 9, 9};
  EXPECT_TRUE(only<protocol::StatusCharStored>(server.createCharacter(1, 2, character("ab", look, 55))));

  const auto slots = slotsOf(1);
  ASSERT_EQ(slots.size(), 1u);
  EXPECT_EQ(slots[0].slot, 2);
  const protocol::CharRecordText& r = slots[0].record;
  EXPECT_EQ(r.name, "Ab");
  EXPECT_EQ(r.nation, "55");
  EXPECT_EQ((std::vector{r.skinTone, r.avatarChin, r.avatarEye, r.avatarEyebrow, r.avatarMouth, r.avatarNose,
                         r.avatarHair, r.avatarHairColour}),
            (std::vector<std::string>{"2", "1", "12", "2", "8", "3", "25", "3"}));
  // Glasses and hats are earned, never chosen at creation.
  EXPECT_EQ(r.avatarShades, "0");
  EXPECT_EQ(r.avatarHat, "0");
  EXPECT_EQ(r.wins, "0");
  EXPECT_EQ(r.score, "0");
  EXPECT_EQ(r.rank, "1");
  // Another account does not see it.
  EXPECT_TRUE(slotsOf(2).empty());
}

TEST_F(Characters, LookAndNationOutsideTheirRangesAreClamped) {
  const protocol::AvatarLook look{200, 4, 13, 3, 9, 9, 26, 4, 0, 0};
  server.createCharacter(1, 1, character("Max", look, 99));
  const protocol::CharRecordText r = slotsOf(1).at(0).record;
  EXPECT_EQ(r.nation, "55");
  EXPECT_EQ((std::vector{r.skinTone, r.avatarChin, r.avatarEye, r.avatarEyebrow, r.avatarMouth, r.avatarNose,
                         r.avatarHair, r.avatarHairColour}),
            (std::vector<std::string>{"3", "3", "12", "2", "8", "8", "25", "3"}));
}

TEST_F(Characters, RefusesWhatTheCreationScreenWouldAndWhatIsTaken) {
  ASSERT_TRUE(only<protocol::StatusCharStored>(server.createCharacter(2, 1, character("Lover"))));
  const struct {
    int slot;
    std::string name;
    std::string_view refusal;
  } cases[] = {
      {1, "A", "Name must be 2-8#letters or numbers"},
      {1, "Abcdefghi", "Name must be 2-8#letters or numbers"},
      {1, "9lives", "Name Must#start with#a letter"},
      {1, "Ann_B", "Only letters or#numbers allowed"},
      {1, "An\\#n", "Only letters or#numbers allowed"},
      {1, "dOn", "Character name#not allowed"},
      {1, "LOVER", kNameTaken},
      {0, "Ann", kSlotTaken},
      {4, "Ann", kSlotTaken},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto refused = only<protocol::StatusCharRefused>(server.createCharacter(1, c.slot, character(c.name)));
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->reason, c.refusal);
  }
  EXPECT_TRUE(slotsOf(1).empty());
  // "Dons" is no rank title; a filled slot takes no second character.
  EXPECT_TRUE(only<protocol::StatusCharStored>(server.createCharacter(1, 1, character("Dons"))));
  EXPECT_EQ(only<protocol::StatusCharRefused>(server.createCharacter(1, 1, character("Ann"))).value().reason,
            kSlotTaken);
}

TEST_F(Characters, DeletingRemovesOnlyThatCharacter) {
  server.createCharacter(1, 1, character("Ann"));
  server.createCharacter(1, 3, character("Cy"));
  server.createCharacter(2, 1, character("Bob"));

  EXPECT_TRUE(only<protocol::StatusCharStored>(send(1, protocol::MsgDeleteChar{"Ann"})));
  const auto slots = slotsOf(1);
  ASSERT_EQ(slots.size(), 1u);
  EXPECT_EQ(slots[0].record.name, "Cy");

  // Another account's character, or one already gone, is refused rather than reported deleted.
  for (const char* name : {"Bob", "Ann", ""}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(only<protocol::StatusCharRefused>(send(1, protocol::MsgDeleteChar{name})).value().reason,
              kCharacterNotFound);
  }
  EXPECT_EQ(slotsOf(2).size(), 1u);
  // The freed name may be taken again.
  EXPECT_TRUE(only<protocol::StatusCharStored>(server.createCharacter(2, 2, character("ann"))));
}

TEST_F(Characters, ChoosingACharacterAnswersNothingWhateverTheSlotKey) {
  server.createCharacter(1, 1, character("Ann"));
  for (const char* key : {"slot1", "slot2", "slot9", "", "SLOT1"}) {
    SCOPED_TRACE(key);
    EXPECT_TRUE(send(1, protocol::MsgSelectChar{key}).sends.empty());
  }
}

TEST(CharacterRules, SlotKeys) {
  const std::pair<const char*, int> cases[] = {{"slot1", 1}, {"slot2", 2}, {"slot3", 3}, {"slot0", 0}, {"slot4", 0},
                                               {"Slot1", 0}, {"slot1 ", 0}, {"", 0}};
  for (const auto& [key, slot] : cases) EXPECT_EQ(slotFromKey(key), slot) << key;
}

}  // namespace
}  // namespace server_test
