// Another player's stats card: the server answers every request from the character's stored record.

#include <gtest/gtest.h>

#include "server_fixture.h"

namespace server_test {
namespace {

class PlayerStats : public ServerFixture {
 protected:
  void SetUp() override {
    logInTwoPlayers();
    ASSERT_TRUE(only<protocol::StatusCharStored>(
        send(2, protocol::MsgCreateChar{"slot1", "Bobby", 42, 0, 0, 0, 0, 0, 0, 0, 0})));
  }

  std::optional<protocol::CharStatsRecord> cardOf(SessionId asker, const std::string& name) {
    const auto answer = only<protocol::StatusPlayerStats>(send(asker, protocol::MsgPlayerStatsRequest{name}));
    if (!answer) return std::nullopt;
    return answer->stats;
  }
};

TEST_F(PlayerStats, TheCardCarriesTheStoredFiguresInTheAnswersOrder) {
  rules::CharacterChange added;
  added.wins = 12345;
  added.setWins = 2;
  added.wins500 = 3;
  added.wins250 = 4;
  added.gamesLost = 5;
  added.setsLost = 6;
  added.lost500 = 7;
  added.lost250 = 8;
  added.blocks = 9;
  added.blockWins = 10;
  added.loveGiven = 11;
  added.loveRecieved = 12;
  added.keyWins = 13;
  storage.recordGameEnd({{storage.findAccount("bob@example.com")->id, "Bobby", added, {4, 300}}});

  // Asked in any case, as a seat's name may be spelt.
  const auto card = cardOf(1, "bobby");
  ASSERT_TRUE(card);
  EXPECT_EQ(*card, (protocol::CharStatsRecord{"Bobby", "42", "12345", "2", "3", "4", "5", "6", "7", "8", "9", "10",
                                              "11", "12", "13", "4"}));
}

TEST_F(PlayerStats, ANameNoCharacterHasIsAnsweredWithZeros) {
  const auto card = cardOf(1, "Nobody");
  ASSERT_TRUE(card) << "a card left unanswered would wait for ever";
  EXPECT_EQ(card->name, "Nobody");
  EXPECT_EQ(card->nat, "0");
  EXPECT_EQ(card->wins, "0");
  EXPECT_EQ(card->keyWins, "0");
  EXPECT_EQ(card->rank, "0");
  // Even an empty name, which no seat should send.
  EXPECT_TRUE(cardOf(1, ""));
}

}  // namespace
}  // namespace server_test
