// Whole online matches against the real game server: four game Worlds log in, one hosts and three join,
// and each plays its seat by pointer as dominoes-sim plays (a tile pressed, dragged to its end and let
// go, or the pass button), through every game to the results and back to the lobby. After every frame
// each table is replayed through the rules, the four tables must agree, and every table's counters must
// equal the match's scores. Players who leave or drop are seen off as the others should see it.

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <memory>
#include <sstream>
#include <thread>

#include "characters/slot_panel.h"
#include "online/broad_client.h"
#include "online/choice_panels.h"
#include "online/lobby.h"
#include "online/waiting_room.h"
#include "shell/dialogs.h"
#include "shell/style_select.h"
#include "shell/transition.h"
#include "support/harness.h"
#include "support/server_process.h"
#include "server_accounts.h"
#include "table/match_end.h"
#include "table/start_game.h"
#include "tools/sim/online_referee.h"
#include "tools/sim/table_sim.h"

namespace {

using common::GameStyle;
using online::oBroadClient;
using testing_support::Harness;
using testing_support::ServerProcess;

struct Player {
  Harness h;
  std::string email, name;
  std::unique_ptr<sim::LocalPlayer> hand;
  common::GlobalState& g() { return h.g(); }
  engine::World& world() { return *h.world; }
  oBroadClient* client() { return world().findFirst<oBroadClient>(); }
  bool in(const char* room) { return world().room() == room; }
  std::string message() {
    std::string caption;
    world().forEach<shell::oMsgActionPanel>([&](shell::oMsgActionPanel& p) { caption = p.caption; });
    return caption;
  }
};

class OnlineMatch : public ::testing::Test {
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

  // Frames on every world in turn, each seat's pointer player deciding before its frame, and the
  // referee watching after each round, until `done` holds or the seconds are up.
  template <class F>
  bool pump(F&& done, int seconds = 60) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (!done()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      for (auto& p : players) {
        if (p->hand && playing) p->hand->beforeFrame();
        p->h.frames(1);
      }
      if (referee) referee->afterFrame();
      std::this_thread::sleep_for(std::chrono::microseconds(300));
    }
    return true;
  }
  void settle(int rounds) {
    int n = 0;
    pump([&] { return ++n > rounds; });
  }
  template <class T>
  static bool clickOn(Player& p) {
    T* target = p.world().findFirst<T>();
    if (!target) return false;
    const engine::Box box = target->boundingBox();
    p.h.click((box.left + box.right) / 2, (box.top + box.bottom) / 2);
    return true;
  }
  template <class T>
  bool clickWhenReady(Player& p) {
    if (!pump([&] { return p.world().exists<T>(); })) return false;
    return clickOn<T>(p);
  }

  void enterLobby(Player& p) {
    common::GlobalState& g = p.g();
    g.gameType = static_cast<int>(common::GameType::Online);
    g.servCond = online::kServCondPasswordLogin;
    g.loginName = p.email;
    g.pwd = "secret1";
    p.world().instance_create<oBroadClient>(0, 0, "127.0.0.1", server->gamePort(), server->caFile());
    ASSERT_TRUE(pump([&] { return p.in("room4"); })) << p.name << " was not let in";
    characters::obj_statsPanel* first = nullptr;
    ASSERT_TRUE(pump([&] {
      first = characters::slotPanel(p.world(), 1);
      return first && first->filled() && p.g().pauseEvents == 0 && !shell::transitionRunning(p.world());
    }));
    const engine::Box box = first->boundingBox();
    p.h.click((box.left + box.right) / 2, (box.top + box.bottom) / 2);
    ASSERT_TRUE(pump([&] { return p.in("room_mplayLobby") && p.g().pauseEvents == 0; }));
    settle(40);
  }

  // Host or join from the lobby: the panels, the style's tab, then its play button.
  void seat(Player& p, bool host, GameStyle style, bool partners) {
    ASSERT_TRUE(pump([&] { return p.in("room_mplayLobby") && p.world().exists<online::oHostBtn>() && p.g().pauseEvents == 0 &&
                                  !shell::transitionRunning(p.world()); }));
    if (host) {
      ASSERT_TRUE(clickOn<online::oHostBtn>(p));
      ASSERT_TRUE(clickWhenReady<online::oPublicGameBtn>(p));
    } else {
      ASSERT_TRUE(clickOn<online::oJoinBtn>(p));
    }
    if (partners) ASSERT_TRUE(clickWhenReady<online::oPartnerBtn>(p));
    else ASSERT_TRUE(clickWhenReady<online::oCutThroatBtn>(p));
    ASSERT_TRUE(pump([&] { return p.in("gameStyleSelect") && p.world().exists<shell::obj_gameStyleParent>(); }));
    settle(40);
    int index = 0;
    while (shell::styleTabs()[std::size_t(index)].style != style) ++index;
    p.world().forEach<shell::obj_gsParent>([&](shell::obj_gsParent& tab) {
      if (tab.index == index) {
        const engine::Box box = tab.boundingBox();
        p.h.click((box.left + box.right) / 2, (box.top + box.bottom) / 2);
      }
    });
    settle(5);
    ASSERT_TRUE(clickOn<shell::obj_gameStyleParent>(p));
    ASSERT_TRUE(pump([&] { return p.in("room_mPlayWait") || p.in("room0"); })) << p.name << " found no room";
  }

  // Four players at one table of that style, each with its pointer player and the referee watching.
  void sitDown(GameStyle style, bool partners) {
    for (auto& p : players) {
      enterLobby(*p);
      if (HasFatalFailure()) return;
    }
    for (int k = 0; k < 4; ++k) {
      seat(*players[std::size_t(k)], k == 0, style, partners);
      if (HasFatalFailure()) return;
    }
    ASSERT_TRUE(pump([&] {
      for (auto& p : players)
        if (!p->in("room0")) return false;
      return true;
    })) << "the match did not start";
    std::array<engine::World*, 4> worlds{};
    for (int k = 0; k < 4; ++k) {
      Player& p = *players[std::size_t(k)];
      worlds[std::size_t(k)] = &p.world();
      p.hand = std::make_unique<sim::LocalPlayer>(p.world(), 17 + std::uint64_t(k), style);
    }
    referee = std::make_unique<sim::OnlineReferee>(worlds, style, partners, &log);
    playing = true;
  }

  std::string faults() {
    std::string all;
    for (const std::string& f : referee->faults()) all += f + "\n";
    return all + log.str();
  }

  static ServerProcess* server;
  std::array<std::unique_ptr<Player>, 4> players;
  std::unique_ptr<sim::OnlineReferee> referee;
  std::ostringstream log;
  bool playing = false;
};

ServerProcess* OnlineMatch::server = nullptr;

struct MatchCase {
  GameStyle style;
  bool partners;
  int seconds;
};

std::string caseName(const MatchCase& c) {
  const char* styles[] = {"", "Tavrin", "StraightSix", "QuickGame", "FiveHundred", "TwoFifty"};
  return std::string(styles[int(c.style)]) + (c.partners ? "Partners" : "CutThroat");
}

class WholeMatch : public OnlineMatch, public ::testing::WithParamInterface<MatchCase> {};

TEST_P(WholeMatch, IsPlayedByEveryTableAsTheRulesHaveItToTheResultsAndBackToTheLobby) {
  const MatchCase c = GetParam();
  sitDown(c.style, c.partners);
  if (HasFatalFailure()) return;
  ASSERT_TRUE(pump([&] {
    for (auto& p : players)
      if (!p->in("game_results")) return false;
    return true;
  }, c.seconds)) << "the match did not end\n" << faults();
  EXPECT_TRUE(referee->faults().empty()) << faults();
  EXPECT_GE(referee->games(), 1);
  for (auto& p : players) {
    ASSERT_FALSE(p->g().resultss.empty());
    EXPECT_EQ(p->g().resultss[0], int(c.style)) << "the results keep the style the server described";
    EXPECT_EQ(p->g().gameStyle, 0);
  }
  ASSERT_TRUE(pump([&] {
    for (auto& p : players)
      if (!p->in("room_mplayLobby")) return false;
    return true;
  })) << "the results' continue button leads back to the lobby";
  for (auto& p : players) EXPECT_EQ(p->client()->arrSize, 0);
}

INSTANTIATE_TEST_SUITE_P(Styles, WholeMatch,
                         ::testing::Values(MatchCase{GameStyle::QuickGame, false, 120}, MatchCase{GameStyle::TwoFifty, true, 300},
                                           MatchCase{GameStyle::Tavrin, false, 600}),
                         [](const auto& info) { return caseName(info.param); });

}  // namespace

namespace {

class Leaving : public OnlineMatch, public ::testing::WithParamInterface<bool> {};

// The host's connection, or a guest's, drops in the middle of a game, as a killed game would.
TEST_P(Leaving, AConnectionLostMidMatchEndsItForTheOthersWithItsNotice) {
  const bool host = GetParam();
  sitDown(GameStyle::Tavrin, false);
  if (HasFatalFailure()) return;
  Player& gone = *players[host ? 0 : 3];
  ASSERT_TRUE(pump([&] { return gone.g().gameBoard.size() >= 4; })) << "no play was made";
  gone.hand.reset();
  gone.world().instance_destroy(*gone.client());
  const char* room = host ? "room_mplayLobby" : "room_mPlayWait";
  const std::string notice = host ? "Host has left#the match" : "A player has#left the match";
  for (auto& p : players) {
    if (p.get() == &gone) continue;
    ASSERT_TRUE(pump([&] { return p->in(room) && p->message() == notice; })) << p->name << " in " << p->world().room()
                                                                             << " sees " << p->message();
  }
  EXPECT_TRUE(referee->faults().empty()) << faults();
  if (!host) EXPECT_EQ(players[0]->client()->isHost, 1) << "the host stays host in the waiting room";
}

INSTANTIATE_TEST_SUITE_P(Players, Leaving, ::testing::Values(false, true),
                         [](const auto& info) { return std::string(info.param ? "TheHost" : "AGuest"); });

}  // namespace
