#pragma once
// One whole game on the headless backend pointed at a game server of the test's own, played as a person
// plays it: pointer presses on the screen's objects and typed keys. Frames run with a short pause between
// them, so that the server's process keeps up on a loaded machine.

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "engine/world.h"
#include "shell/dialogs.h"
#include "shell/front_end.h"
#include "shell/title_screen.h"
#include "shell/text_input.h"
#include "shell/transition.h"
#include "support/harness.h"
#include "support/server_process.h"

namespace online_test {

class OnlineGame {
 public:
  OnlineGame() = default;
  explicit OnlineGame(const testing_support::ServerProcess& server) { pointAt(server); }

  testing_support::Harness h;

  void pointAt(const testing_support::ServerProcess& server) {
    h.g().bconnectip = "127.0.0.1";
    h.g().bconnectport = server.gamePort();
    h.g().webHost = server.webHost();
    h.g().serviceCode = testing_support::ServerProcess::kServiceCode;
    h.g().trustedCa = server.caFile();
  }

  engine::World& w() { return *h.world; }
  common::GlobalState& g() { return h.g(); }

  // Frames until `done` holds; false when it did not within the seconds given.
  template <class F>
  bool waitFor(F&& done, int seconds = 30) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (!done()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      h.frames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }
  bool settledIn(const std::string& room) {
    return waitFor([&] { return w().room() == room && !w().roomChangePending() && !shell::transitionRunning(w()); });
  }

  // A press and a release on the middle of the instance.
  void click(const engine::Instance& target) {
    const engine::Box box = target.boundingBox();
    h.click((box.left + box.right) / 2, (box.top + box.bottom) / 2);
  }
  template <class T>
  bool clickOn() {
    const T* target = w().findFirst<T>();
    if (!target) return false;
    click(*target);
    return true;
  }
  // Gives the field the focus, rubs out what it holds and types the text.
  template <class Field>
  bool typeInto(const std::string& text) {
    if (!clickOn<Field>()) return false;
    while (!w().input.keyboardString.empty()) h.key(engine::Key::Backspace);
    for (const char c : text) {
      w().input.typed(static_cast<char32_t>(c));
      h.frames(1);
    }
    return true;
  }

  // From the start of the game, as a player goes: the title, the landing menu, the game type, online.
  void walkToAccountChoice() {
    h.start("SplashRoom");
    ASSERT_TRUE(settledIn("MainScreen"));
    ASSERT_TRUE(clickOn<shell::obj_startGameBtn>());
    ASSERT_TRUE(settledIn("LandingRoom"));
    ASSERT_TRUE(clickOn<shell::BtnOnline>());
    ASSERT_TRUE(settledIn("gameTypeSelect"));
    ASSERT_TRUE(clickOn<shell::obj_mpSelect>());
    ASSERT_TRUE(settledIn("room_createOrLogin"));
  }

  // The caption of the message on screen; empty when none is.
  std::string message() {
    std::string caption;
    w().forEach<shell::oMsgActionPanel>([&](shell::oMsgActionPanel& p) { caption = p.caption; });
    return caption;
  }
  bool showsMessage(const std::string& caption) {
    return waitFor([&] { return message() == caption; });
  }
  // Presses OK on the message and lets it close.
  bool dismiss() {
    if (!clickOn<shell::oOkBtn>()) return false;
    return waitFor([&] { return !w().exists<shell::oMsgActionPanel>(); });
  }
};

}  // namespace online_test
