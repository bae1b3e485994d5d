#pragma once
// Game Worlds against the real game server, each logged in with a character of its own and driven by
// pointer input as players give it: frames on every world in turn, a click once a target exists, the
// way from the login to the lobby and from the lobby into a room.

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <memory>
#include <thread>

#include "characters/slot_panel.h"
#include "engine/encoding.h"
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
#include "support/tls_test_client.h"

namespace online_test {


using online::obj_charInfoBtn;
using online::oBroadClient;
using testing_support::Harness;

constexpr int kPlayers = 4;

struct Player {
  Harness h;
  std::string email, name;
  int nation = 1;
  common::GlobalState& g() { return h.g(); }
  engine::World& world() { return *h.world; }
  oBroadClient* client() { return world().findFirst<oBroadClient>(); }
  int cards() { return world().count<obj_charInfoBtn>(); }
  bool in(const char* room) { return world().room() == room; }
};

using testing_support::ServerProcess;
using testing_support::TlsTestClient;

using online_test::createAccount;
using online_test::createCharacter;

class OnlinePlayers : public ::testing::Test {
 protected:
  // Every test makes four accounts from the one loopback address.
  static void SetUpTestSuite() { server = new ServerProcess("account_requests = 100\n"); }
  static void TearDownTestSuite() {
    delete server;
    server = nullptr;
  }

  void SetUp() override {
    static int made = 0;
    for (auto& p : players) {
      p = std::make_unique<Player>();
      ++made;
      p->email = "player" + std::to_string(made) + "@example.com";
      p->name = std::string("Player") + char('a' + made % 26) + char('a' + made / 26);
      ASSERT_TRUE(createAccount(*server, p->email, "secret1"));
      p->nation = 3 + made % 50;
      ASSERT_TRUE(createCharacter(*server, p->email, "secret1", p->name, p->nation));
      p->h.start("SplashRoom");
      ASSERT_TRUE(p->h.until([&] { return p->in("MainScreen"); }));
    }
  }

  // Frames on every world in turn, with a breath between rounds for the server's process, until `done`
  // holds; false when it did not within half a minute (a loaded machine hashes logins slowly).
  template <class F>
  bool pump(F&& done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!done()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      for (auto& p : players) p->h.frames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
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
  // Clicks once the target exists and input may reach it.
  template <class T>
  bool clickWhenReady(Player& p) {
    if (!pump([&] { return p.world().exists<T>(); })) return false;
    return clickOn<T>(p);
  }

  // Logs in as the login screen does, then chooses the first character on the slots screen.
  void enterLobby(Player& p) {
    common::GlobalState& g = p.g();
    g.gameType = static_cast<int>(common::GameType::Online);
    g.servCond = online::kServCondPasswordLogin;
    g.loginName = p.email;
    g.pwd = "secret1";
    p.world().instance_create<oBroadClient>(0, 0, "127.0.0.1", server->gamePort(), server->caFile());
    ASSERT_TRUE(pump([&] { return p.in("room4"); })) << p.name << " was not let in";
    // The slots screen asks for the characters; the first slot's panel, once filled, chooses it.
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

  // Host or join from the lobby: the panels, then the style's play button.
  void ask(Player& p, bool host, bool isPrivate = false, bool partners = false) {
    ASSERT_TRUE(pump([&] { return p.in("room_mplayLobby") && p.world().exists<online::oHostBtn>(); }));
    if (host) {
      ASSERT_TRUE(clickOn<online::oHostBtn>(p));
      if (isPrivate) ASSERT_TRUE(clickWhenReady<online::oPrivateGameBtn>(p));
      else ASSERT_TRUE(clickWhenReady<online::oPublicGameBtn>(p));
    } else {
      ASSERT_TRUE(clickOn<online::oJoinBtn>(p));
    }
    if (partners) ASSERT_TRUE(clickWhenReady<online::oPartnerBtn>(p));
    else ASSERT_TRUE(clickWhenReady<online::oCutThroatBtn>(p));
    ASSERT_TRUE(pump([&] { return p.in("gameStyleSelect") && p.world().exists<shell::obj_gameStyleParent>(); }));
    settle(40);  // the menu's own fade-in
    if (partners) {
      // A quick game, the first tab, is never played in partners: Tavrin, the second, is.
      ASSERT_TRUE(clickOn<shell::obj_gs2>(p));
      ASSERT_TRUE(pump([&] { return p.world().exists<shell::StylePlayButton<1>>(); }));
      settle(10);
    }
    ASSERT_TRUE(clickOn<shell::obj_gameStyleParent>(p));
  }

  void seat(Player& p, bool host) {
    ask(p, host);
    ASSERT_TRUE(pump([&] { return p.in("room_mPlayWait") && p.cards() > 0; })) << p.name << " found no room";
  }

  static inline ServerProcess* server = nullptr;
  std::array<std::unique_ptr<Player>, kPlayers> players;
};

}  // namespace online_test
