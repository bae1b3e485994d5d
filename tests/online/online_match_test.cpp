// Whole online matches against the real game server: four game Worlds log in, one hosts and three join,
// and each plays its seat by pointer as dominoes-sim plays (a tile pressed, dragged to its end and let
// go, or the pass button), through every game to the results and back to the lobby. After every frame
// each table is replayed through the rules, the four tables must agree, and every table's counters must
// equal the match's scores. Players who drop are seen off as the others should see it.

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <memory>
#include <sstream>

#include "online/broad_client.h"
#include "server_accounts.h"
#include "shell/dialogs.h"
#include "support/harness.h"
#include "support/server_process.h"
#include "tools/sim/online_match.h"

namespace {

using common::GameStyle;
using testing_support::ServerProcess;

struct Player {
  testing_support::Harness h;
  std::string email, name;
  engine::World& world() { return *h.world; }
  online::oBroadClient* client() { return world().findFirst<online::oBroadClient>(); }
  bool in(const char* room) { return world().room() == room; }
  std::string message() {
    std::string caption;
    world().forEach<shell::oMsgActionPanel>([&](shell::oMsgActionPanel& p) { caption = p.caption; });
    return caption;
  }
};

class OnlineMatchTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { server = new ServerProcess("account_requests = 100\nmatch_next_deal_seconds = 0\n"); }
  static void TearDownTestSuite() {
    delete server;
    server = nullptr;
  }

  void SetUp() override {
    static int made = 0;
    for (auto& p : players) {
      p = std::make_unique<Player>();
      ++made;
      p->email = "match" + std::to_string(made) + "@example.com";
      p->name = std::string("Seat") + char('a' + made % 26) + char('a' + made / 26);
      ASSERT_TRUE(online_test::createAccount(*server, p->email, "secret1"));
      ASSERT_TRUE(online_test::createCharacter(*server, p->email, "secret1", p->name, 7));
      p->h.start("SplashRoom");
      ASSERT_TRUE(p->h.until([&] { return p->in("MainScreen"); }));
    }
  }

  // The four at the lobby, ready for a match of that style.
  void meet(GameStyle style, bool partners) {
    std::array<engine::World*, 4> worlds{};
    for (std::size_t k = 0; k < 4; ++k) worlds[k] = &players[k]->world();
    match = std::make_unique<sim::OnlineMatch>(worlds, sim::ServerAddress{"127.0.0.1", server->gamePort(), server->caFile()},
                                               style, partners, 17, &log);
    for (int k = 0; k < 4; ++k)
      ASSERT_TRUE(match->logIn(k, players[std::size_t(k)]->email, "secret1")) << match->failure();
  }

  std::string faults() {
    std::string all = match->failure() + "\n";
    for (const std::string& f : match->referee().faults()) all += f + "\n";
    return all + log.str();
  }

  static ServerProcess* server;
  std::array<std::unique_ptr<Player>, 4> players;
  std::unique_ptr<sim::OnlineMatch> match;
  std::ostringstream log;
};

ServerProcess* OnlineMatchTest::server = nullptr;

struct MatchCase {
  GameStyle style;
  bool partners;
  int seconds;
};

std::string caseName(const MatchCase& c) {
  const char* styles[] = {"", "Tavrin", "StraightSix", "QuickGame", "FiveHundred", "TwoFifty"};
  return std::string(styles[int(c.style)]) + (c.partners ? "Partners" : "CutThroat");
}

class WholeMatch : public OnlineMatchTest, public ::testing::WithParamInterface<MatchCase> {};

TEST_P(WholeMatch, IsPlayedByEveryTableAsTheRulesHaveItToTheResultsAndBackToTheLobby) {
  const MatchCase c = GetParam();
  meet(c.style, c.partners);
  if (HasFatalFailure()) return;
  ASSERT_TRUE(match->sitDown()) << faults();
  ASSERT_TRUE(match->playToResults(c.seconds)) << faults();
  EXPECT_GE(match->referee().games(), 1);
  for (auto& p : players) {
    ASSERT_FALSE(p->h.g().resultss.empty()) << "the results were filled";
    EXPECT_EQ(p->h.g().resultss[0], int(c.style)) << "the results keep the style the server described";
    EXPECT_EQ(p->h.g().gameStyle, 0);
    EXPECT_EQ(p->client()->arrSize, 0);
  }
  ASSERT_TRUE(match->leaveResults()) << faults();
}

INSTANTIATE_TEST_SUITE_P(Styles, WholeMatch,
                         ::testing::Values(MatchCase{GameStyle::QuickGame, false, 120}, MatchCase{GameStyle::Tavrin, false, 600},
                                           MatchCase{GameStyle::Tavrin, true, 600}, MatchCase{GameStyle::StraightSix, false, 600},
                                           MatchCase{GameStyle::StraightSix, true, 600}, MatchCase{GameStyle::FiveHundred, false, 600},
                                           MatchCase{GameStyle::FiveHundred, true, 600}, MatchCase{GameStyle::TwoFifty, false, 300},
                                           MatchCase{GameStyle::TwoFifty, true, 300}),
                         [](const auto& info) { return caseName(info.param); });

class Leaving : public OnlineMatchTest, public ::testing::WithParamInterface<bool> {};

// The host's connection, or a guest's, drops in the middle of a game, as a killed game would.
TEST_P(Leaving, AConnectionLostMidMatchEndsItForTheOthersWithItsNotice) {
  const bool host = GetParam();
  meet(GameStyle::Tavrin, false);
  if (HasFatalFailure()) return;
  ASSERT_TRUE(match->sitDown()) << faults();
  const int goneAt = host ? 0 : 3;
  Player& gone = *players[std::size_t(goneAt)];
  ASSERT_TRUE(match->pump([&] { return gone.h.g().gameBoard.size() >= 4; })) << "no play was made";
  match->stopPlaying(goneAt);
  gone.world().instance_destroy(*gone.client());
  const char* room = host ? "room_mplayLobby" : "room_mPlayWait";
  const std::string notice = host ? "Host has left#the match" : "A player has#left the match";
  for (auto& p : players) {
    if (p.get() == &gone) continue;
    ASSERT_TRUE(match->pump([&] { return p->in(room) && p->message() == notice; }))
        << p->name << " in " << p->world().room() << " sees " << p->message();
  }
  EXPECT_TRUE(match->referee().faults().empty()) << faults();
  if (!host) {
    EXPECT_EQ(players[0]->client()->isHost, 1) << "the host stays host in the waiting room";
  }
}

INSTANTIATE_TEST_SUITE_P(Players, Leaving, ::testing::Values(false, true),
                         [](const auto& info) { return std::string(info.param ? "TheHost" : "AGuest"); });

// A server that gives a player two seconds for a move.
class Idle : public OnlineMatchTest {
 protected:
  static void SetUpTestSuite() {
    server = new ServerProcess("account_requests = 100\nmatch_next_deal_seconds = 0\nmatch_move_seconds = 2\n");
  }
};

// A guest whose player stops moving is removed when its turn passes the deadline, and the other three
// are back in the waiting room as if it had left.
TEST_F(Idle, APlayerWhoStopsMovingIsRemovedAndTheOthersWaitForAFourth) {
  meet(GameStyle::Tavrin, false);
  if (HasFatalFailure()) return;
  ASSERT_TRUE(match->sitDown()) << faults();
  constexpr int kIdle = 3;
  Player& idle = *players[kIdle];
  ASSERT_TRUE(match->pump([&] { return idle.h.g().gameBoard.size() >= 2; })) << "no play was made";
  match->stopPlaying(kIdle);
  ASSERT_TRUE(match->pump([&] { return idle.in("room_mplayLobby") && idle.message() == "Removed from#game due#to inactivity"; }))
      << "the idle player is in " << idle.world().room() << " and sees " << idle.message();
  for (int k = 0; k < kIdle; ++k) {
    Player& p = *players[std::size_t(k)];
    ASSERT_TRUE(match->pump([&] { return p.in("room_mPlayWait") && p.message() == "A player has#left the match"; }))
        << p.name << " in " << p.world().room() << " sees " << p.message();
  }
  EXPECT_TRUE(match->referee().faults().empty()) << faults();
}

// dominoes-sim --online makes its four accounts and characters and plays whole matches by itself.
TEST(OnlineSim, PlaysWholeMatchesAgainstALocalServerAndSaysSoInItsExitCode) {
  ServerProcess server("account_requests = 100\nmatch_next_deal_seconds = 0\n");
  const std::string command = std::string(DOMINOES_SIM_BINARY) + " --online " + std::to_string(server.gamePort()) +
                              " --http-port " + std::to_string(server.httpPort()) + " --ca " + server.caFile() +
                              " --service-code " + ServerProcess::kServiceCode + " --style quick --matches 2 > " +
                              (server.folder() / "sim.out").string() + " 2>&1";
  EXPECT_EQ(std::system(command.c_str()), 0) << command;
}

}  // namespace
