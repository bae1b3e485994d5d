#pragma once
// A whole game for the shell's tests: every numbered screen exists (empty where its own subsystem has
// not built it), and a test button that changes room as every menu button does.

#include <string>

#include "shell/button.h"
#include "shell/room_numbers.h"
#include "shell/transition.h"
#include "support/harness.h"

namespace shell_testing {

inline constexpr engine::Box kButtonArea{0, 0, 100, 50};

// A menu button that leads to `target` by the calling rule.
struct GoButton : shell::Button {
  explicit GoButton(common::RoomNumber to) : target(to) {}
  common::RoomNumber target;
  int acted = 0;
  void create() override { mask = kButtonArea; }
  void act() override {
    ++acted;
    shell::goToRoom(world(), shell::TransitionSlot::LeftRight, target);
  }
};

class ShellWorld {
 public:
  testing_support::Harness h;

  ShellWorld() {
    for (int n = 0; n <= static_cast<int>(common::RoomNumber::game_results); ++n) {
      const std::string name(shell::roomName(static_cast<common::RoomNumber>(n)));
      if (!h.rooms.has(name)) h.rooms.add(name, [](engine::RoomBuilder&) {});
    }
  }

  engine::World& w() { return *h.world; }
  common::GlobalState& g() { return h.g(); }

  // Starts as the game does, then goes straight to `room` with a plain change.
  void startIn(const std::string& room) {
    h.start("SplashRoom");
    if (room == "SplashRoom") return;
    w().room_goto(room);
    h.frames(1);
  }
  void goTo(const std::string& room) {
    w().room_goto(room);
    h.frames(1);
  }
};

}  // namespace shell_testing
