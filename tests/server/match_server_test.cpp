// Whole online matches through the server's logic, four bot players answering as the game does.

#include <gtest/gtest.h>

#include <deque>
#include <map>

#include "server_fixture.h"
#include "tools/bot/match_player.h"

namespace server_test {
namespace {

using common::GameStyle;

constexpr const char* kNames[4] = {"Alba", "Brio", "Cato", "Dune"};

ServerSettings quickSettings() {
  ServerSettings settings;
  settings.match.nextDealPause = Clock::duration::zero();
  return settings;
}

class MatchThroughServer : public ServerFixture {
 protected:
  MatchThroughServer() : ServerFixture(quickSettings()) {}

  void SetUp() override {
    for (SessionId id = 1; id <= 4; ++id) {
      const std::string email = "m" + std::to_string(id) + "@example.com";
      makeAccount(email, "secret1");
      logIn(id, email, "secret1");
      ASSERT_TRUE(only<protocol::StatusCharStored>(send(id, protocol::MsgCreateChar{"slot1", kNames[id - 1], 3})));
      send(id, protocol::MsgSelectChar{"slot1"});
      accounts_[id] = storage.findAccount(email)->id;
    }
  }

  // Seats the four in a new room of that style (1 hosts) and delivers until nothing more is sent.
  void startMatch(GameStyle style, bool partners) {
    players.clear();
    for (SessionId id = 1; id <= 4; ++id) players.emplace(id, bot::MatchPlayer(kNames[id - 1], id));
    const protocol::RoomRequest request{std::uint8_t(style), 0, std::uint8_t(partners ? 1 : 0)};
    deliver(send(1, protocol::MsgHostRoom{request}));
    for (SessionId id = 2; id <= 4; ++id) deliver(send(id, protocol::MsgJoinRoom{request}));
    for (int ask = 0; ask < 2; ++ask)
      for (SessionId id = 1; id <= 4; ++id) deliver(send(id, protocol::MsgWaitInfoRequest{}));
  }

  // Hands every message to its player and sends the player's answers back, until all is quiet.
  void deliver(Outcome outcome) {
    std::deque<Outgoing> queue(outcome.sends.begin(), outcome.sends.end());
    for (const SessionId id : outcome.closes) closed.push_back(id);
    while (!queue.empty()) {
      const Outgoing out = queue.front();
      queue.pop_front();
      heard[out.to].push_back(out.message);
      const auto player = players.find(out.to);
      if (player == players.end()) continue;
      if (holdTurns && std::holds_alternative<protocol::StatusTurn>(out.message)) continue;
      for (const protocol::ClientMessage& answer : player->second.hear(out.message)) {
        if (std::find(closed.begin(), closed.end(), out.to) != closed.end()) break;
        const Outcome more = send(out.to, answer);
        queue.insert(queue.end(), more.sends.begin(), more.sends.end());
        for (const SessionId id : more.closes) closed.push_back(id);
      }
    }
  }

  protocol::CharRecordText character(SessionId id) { return storage.characters(accounts_[id]).at(0).record; }

  template <class Status>
  int count(SessionId id) const {
    const auto found = heard.find(id);
    if (found == heard.end()) return 0;
    return int(std::count_if(found->second.begin(), found->second.end(),
                             [](const protocol::ServerMessage& m) { return std::holds_alternative<Status>(m); }));
  }

  std::map<SessionId, AccountId> accounts_;
  std::map<SessionId, bot::MatchPlayer> players;
  std::map<SessionId, std::vector<protocol::ServerMessage>> heard;
  std::vector<SessionId> closed;
  bool holdTurns = false;  // the players hear no turn: the match stops at the first
};

int number(const std::string& text) { return std::stoi(text); }

TEST_F(MatchThroughServer, WholeMatchesOfEveryStyleStoreEachCharactersGamesOncePerGame) {
  struct Case {
    GameStyle style;
    bool partners;
  };
  const Case cases[] = {{GameStyle::QuickGame, false}, {GameStyle::Tavrin, true},    {GameStyle::StraightSix, false},
                        {GameStyle::FiveHundred, false}, {GameStyle::TwoFifty, true}, {GameStyle::Tavrin, false}};
  for (const Case& c : cases) {
    std::map<SessionId, protocol::CharRecordText> before;
    for (SessionId id = 1; id <= 4; ++id) before[id] = character(id);
    startMatch(c.style, c.partners);
    for (SessionId id = 1; id <= 4; ++id) {
      const bot::MatchPlayer& player = players.at(id);
      EXPECT_TRUE(player.matchOver()) << kNames[id - 1] << " style " << int(c.style);
      EXPECT_EQ(player.disagreements(), std::vector<std::string>{});
      EXPECT_EQ(player.gameEnds(), players.at(1).gameEnds());
      EXPECT_EQ(player.standings(), players.at(1).standings());
    }
    if (c.style == GameStyle::QuickGame) {
      EXPECT_EQ(players.at(1).gameEnds(), 1);
    }
    // The match retired its room by itself: nobody sent a leave.
    EXPECT_EQ(server.rooms().roomCount(), 0u);
    const bool keyIsGame = c.style == GameStyle::Tavrin || c.style == GameStyle::StraightSix;
    const int decided = players.at(1).gameEnds() - players.at(1).ties();
    for (SessionId id = 1; id <= 4; ++id) {
      const protocol::CharRecordText after = character(id);
      const int wins = number(after.wins) - number(before[id].wins);
      const int keyWins = number(after.keyWins) - number(before[id].keyWins);
      const int lost = number(after.gamesLost) - number(before[id].gamesLost);
      EXPECT_EQ(wins - (keyIsGame ? keyWins : 0) + lost, decided) << kNames[id - 1] << " style " << int(c.style);
    }
  }
  EXPECT_TRUE(closed.empty());
}

TEST_F(MatchThroughServer, AnIllegalMoveEndsTheOffenderAloneAndTheOthersHearItLeft) {
  // The opening is shown by all, so a turn is out; then the seat after the one on turn plays.
  holdTurns = true;
  startMatch(GameStyle::StraightSix, false);
  int onTurn = 0;
  for (const auto& message : heard[1])
    if (const auto* turn = std::get_if<protocol::StatusTurn>(&message)) onTurn = turn->turnCode / 111;
  ASSERT_NE(onTurn, 0);
  SessionId offender = SessionId(rules::nextSeat(onTurn));
  if (offender == 1) offender = SessionId(rules::nextSeat(int(offender)));  // a guest: the host would dissolve it
  const int tile = players.at(offender).hand()[0];
  heard.clear();
  const Outcome outcome = send(offender, protocol::MsgPlayTile{std::uint8_t(tile), 0, 0});
  EXPECT_TRUE(closes(outcome, offender));
  for (const Outgoing& out : outcome.sends) {
    if (out.to == offender) EXPECT_TRUE(std::holds_alternative<protocol::StatusFatalError>(out.message));
    else EXPECT_TRUE(std::holds_alternative<protocol::StatusPlayerLeft>(out.message));
    EXPECT_FALSE(std::holds_alternative<protocol::StatusTilePlayed>(out.message));
  }
  EXPECT_EQ(outcome.sends.size(), 4u);
  EXPECT_EQ(server.rooms().roomOf(1)->state, RoomState::Waiting);
  EXPECT_EQ(server.sessionCount(), 3u);
}

TEST_F(MatchThroughServer, AnIdlePlayerIsRemovedAndTheOthersWaitForAFourth) {
  holdTurns = true;
  startMatch(GameStyle::Tavrin, true);
  int onTurn = 0;
  for (const auto& message : heard[2])
    if (const auto* turn = std::get_if<protocol::StatusTurn>(&message)) onTurn = turn->turnCode / 111;
  ASSERT_NE(onTurn, 0);
  EXPECT_TRUE(server.tickMatches(now + ServerSettings{}.match.moveLimit - std::chrono::seconds(1)).sends.empty());
  const Outcome outcome = server.tickMatches(now + ServerSettings{}.match.moveLimit + std::chrono::seconds(1));
  std::vector<SessionId> removed, left, hostLeft;
  for (const Outgoing& out : outcome.sends) {
    if (std::holds_alternative<protocol::StatusRemovedInactive>(out.message)) removed.push_back(out.to);
    if (std::holds_alternative<protocol::StatusPlayerLeft>(out.message)) left.push_back(out.to);
    if (std::holds_alternative<protocol::StatusHostLeft>(out.message)) hostLeft.push_back(out.to);
  }
  ASSERT_EQ(removed, std::vector<SessionId>{SessionId(onTurn)});
  EXPECT_TRUE(outcome.closes.empty()) << "removed from the game, not from the server";
  EXPECT_EQ(server.rooms().roomOf(removed[0]), nullptr);
  EXPECT_EQ(left.size() + hostLeft.size(), 3u);
}

}  // namespace
}  // namespace server_test
