#include <gtest/gtest.h>

#include "protocol/sample_messages.h"
#include "server_fixture.h"

namespace server_test {
namespace {

using Look = std::array<std::uint8_t, 8>;  // skin tone to hair colour

protocol::MsgCreateChar character(std::string slotKey, std::string name, Look look = {}, std::uint8_t nation = 7) {
  return {std::move(slotKey), std::move(name), nation, look[0], look[1], look[2], look[3],
          look[4],            look[5],         look[6], look[7]};
}

class Characters : public ServerFixture {
 protected:
  void SetUp() override {
    logInTwoPlayers();
  }

  std::vector<protocol::SlotRecord> slotsOf(SessionId id) {
    return only<protocol::StatusCharSlots>(send(id, protocol::MsgCharsRequest{})).value().slots;
  }
};

TEST_F(Characters, ANewAccountHasNoCharacters) { EXPECT_TRUE(slotsOf(1).empty()); }

TEST_F(Characters, AStoredCharacterComesBackInItsSlotWithAFreshRecord) {
  EXPECT_TRUE(only<protocol::StatusCharStored>(send(1, character("slot2", "ab", {2, 1, 12, 2, 8, 3, 25, 3}, 55))));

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

TEST_F(Characters, ANationOrLookValueTheEditorCannotChooseIsRefused) {
  const struct {
    Look look;
    std::uint8_t nation;
  } cases[] = {
      {{4, 0, 0, 0, 0, 0, 0, 0}, 1},  {{0, 4, 0, 0, 0, 0, 0, 0}, 1},  {{0, 0, 13, 0, 0, 0, 0, 0}, 1},
      {{0, 0, 0, 3, 0, 0, 0, 0}, 1},  {{0, 0, 0, 0, 9, 0, 0, 0}, 1},  {{0, 0, 0, 0, 0, 9, 0, 0}, 1},
      {{0, 0, 0, 0, 0, 0, 26, 0}, 1}, {{0, 0, 0, 0, 0, 0, 0, 4}, 1},  {{255, 0, 0, 0, 0, 0, 0, 0}, 1},
      {{0, 0, 0, 0, 0, 0, 0, 0}, 0},  {{0, 0, 0, 0, 0, 0, 0, 0}, 56}, {{0, 0, 0, 0, 0, 0, 0, 0}, 255},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "nation " << int(c.nation));
    const auto refused = only<protocol::StatusCharRefused>(send(1, character("slot1", "Max", c.look, c.nation)));
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->reason, kNotACharacter);
  }
  EXPECT_TRUE(slotsOf(1).empty());
  // The top of every range and both ends of the nations are choices the editor offers.
  EXPECT_TRUE(only<protocol::StatusCharStored>(send(1, character("slot1", "Max", {3, 3, 12, 2, 8, 8, 25, 3}, 1))));
  EXPECT_TRUE(only<protocol::StatusCharStored>(send(1, character("slot2", "Maxi", {}, 55))));
}

TEST_F(Characters, RefusesWhatTheCreationScreenWouldAndWhatIsTaken) {
  ASSERT_TRUE(only<protocol::StatusCharStored>(send(2, character("slot1", "Lover"))));
  const struct {
    const char* slot;
    std::string name;
    std::string_view refusal;
  } cases[] = {
      {"slot1", "A", "Name must be 2-8#letters or numbers"},
      {"slot1", "Abcdefghi", "Name must be 2-8#letters or numbers"},
      {"slot1", "", "Name must be 2-8#letters or numbers"},
      {"slot1", "9lives", "Name Must#start with#a letter"},
      {"slot1", "Ann_B", "Only letters or#numbers allowed"},
      {"slot1", "An\\#n", "Only letters or#numbers allowed"},
      {"slot1", "dOn", "Character name#not allowed"},
      {"slot1", "LOVER", kNameTaken},
      {"slot0", "Ann", kSlotTaken},
      {"slot4", "Ann", kSlotTaken},
      {"Slot1", "Ann", kSlotTaken},
      {"", "Ann", kSlotTaken},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto refused = only<protocol::StatusCharRefused>(send(1, character(c.slot, c.name)));
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->reason, c.refusal);
  }
  EXPECT_TRUE(slotsOf(1).empty());
  // "Dons" is no rank title; a filled slot takes no second character.
  EXPECT_TRUE(only<protocol::StatusCharStored>(send(1, character("slot1", "Dons"))));
  EXPECT_EQ(only<protocol::StatusCharRefused>(send(1, character("slot1", "Ann"))).value().reason, kSlotTaken);
}

TEST_F(Characters, DeletingRemovesOnlyThatCharacter) {
  send(1, character("slot1", "Ann"));
  send(1, character("slot3", "Cy"));
  send(2, character("slot1", "Bob"));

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
  EXPECT_TRUE(only<protocol::StatusCharStored>(send(2, character("slot2", "ann"))));
}

TEST_F(Characters, ChoosingACharacterAnswersNothingWhateverTheSlotKey) {
  send(1, character("slot1", "Ann"));
  for (const char* key : {"slot1", "slot2", "slot9", "", "SLOT1"}) {
    SCOPED_TRACE(key);
    EXPECT_TRUE(send(1, protocol::MsgSelectChar{key}).sends.empty());
  }
}

TEST_F(Characters, ExtrasAreSavedOnlyWithinTheAccountsUnlocks) {
  send(1, character("slot2", "Ann"));
  const auto saved = [&](std::uint8_t glasses, std::uint8_t hat, const char* key = "slot2") {
    const Outcome outcome = send(1, protocol::MsgUpdateExtras{glasses, hat, key});
    if (only<protocol::StatusExtrasSaved>(outcome)) return std::string("saved");
    const auto reply = only<protocol::StatusReply>(outcome);
    return reply ? reply->message : std::string("no single answer");
  };
  // Rank 1 opens no extras; taking them off is always allowed.
  EXPECT_EQ(saved(1, 0), kExtrasLocked);
  EXPECT_EQ(saved(0, 1), kExtrasLocked);
  EXPECT_EQ(saved(0, 0), "saved");

  // A character reaching rank 4 opens the first tier for the whole account.
  storage.recordGameEnd({{storage.findAccount("ana@example.com")->id, "Ann", {}, {4, 0}}});
  EXPECT_EQ(saved(4, 6), "saved");
  EXPECT_EQ(saved(5, 0), kExtrasLocked);
  EXPECT_EQ(saved(0, 7), kExtrasLocked);
  EXPECT_EQ(saved(255, 255), kExtrasLocked);
  EXPECT_EQ(saved(1, 1, "slot1"), kCharacterNotFound);
  EXPECT_EQ(saved(1, 1, "slot9"), kCharacterNotFound);

  const protocol::CharRecordText r = slotsOf(1).at(0).record;
  EXPECT_EQ(r.avatarShades, "4");
  EXPECT_EQ(r.avatarHat, "6");
  EXPECT_EQ(slotsOf(2).size(), 0u);
}

// A request the client waits on always gets an answer; a message that expects none never gets one.
TEST_F(Characters, EveryMessageIsAnsweredExactlyWhenTheClientWaits) {
  using namespace protocol;
  const auto waits = [](const ClientMessage& m) {
    return !std::holds_alternative<MsgKeepAlive>(m) && !std::holds_alternative<MsgSelectChar>(m) &&
           !std::holds_alternative<MsgLeaveRoom>(m) && !std::holds_alternative<MsgGameSetup>(m) &&
           !std::holds_alternative<MsgDoubleSix>(m) && !std::holds_alternative<MsgMoveShown>(m) &&
           !std::holds_alternative<MsgPlayTile>(m) && !std::holds_alternative<MsgPass>(m) &&
           !std::holds_alternative<MsgGameInvite>(m) && !std::holds_alternative<MsgLeavePartner>(m);
  };
  for (const ClientMessage& message : protocol_samples::everyClientMessage()) {
    if (std::holds_alternative<MsgLogin>(message)) continue;  // a second login ends the session
    SCOPED_TRACE(testing::Message() << "message id " << int(encode(message)[0]));
    const Outcome outcome = send(1, message);
    const auto toThisClient = std::count_if(outcome.sends.begin(), outcome.sends.end(),
                                            [](const Outgoing& out) { return out.to == 1; });
    EXPECT_EQ(toThisClient, waits(message) ? 1 : 0);
  }
}

TEST(CharacterRules, SlotKeys) {
  const std::pair<const char*, int> cases[] = {{"slot1", 1}, {"slot2", 2}, {"slot3", 3}, {"slot0", 0}, {"slot4", 0},
                                               {"Slot1", 0}, {"slot1 ", 0}, {"", 0}};
  for (const auto& [key, slot] : cases) EXPECT_EQ(slotFromKey(key), slot) << key;
}

}  // namespace
}  // namespace server_test
