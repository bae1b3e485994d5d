/*
 * Plays a fixed script of steps against a running world, where game time passes only when a step
 * calls the driver's frame function. Walk offers the steps (wait, click, type, play a match), each
 * reporting success as a bool except typing, and walkFirstSession joins them so that the first
 * failure ends the session. Waits are counted in frames, not clock time, so a slow machine gets as
 * many as a fast one.
 */
#include "tools/journey/journey.h"

#include "characters/create_button.h"
#include "characters/name_field.h"
#include "characters/slot_panel.h"
#include "shell/front_end.h"
#include "shell/style_select.h"
#include "shell/title_screen.h"
#include "shell/transition.h"
#include "table/match_end.h"
#include "tools/sim/table_sim.h"

namespace journey {
namespace {

constexpr int kScreenWait = 600;       // ten seconds for a screen to come up
constexpr int kMatchWait = 60 * 60 * 10;  // ten minutes of play for a Quick Game

class Walk {
 public:
  Walk(engine::World& world, const Driver& driver) : world_(world), driver_(driver) {}

  // Looks before running a frame, so a screen that is already settled costs none. The driver's
  // settled callback may be left empty; frame may not, since calling an empty std::function
  // throws.
  bool settlesIn(const std::string& room, int limit = kScreenWait) {
    for (int i = 0; i < limit; ++i) {
      if (world_.room() == room && !shell::transitionRunning(world_)) {
        if (driver_.settled) driver_.settled(room);
        return true;
      }
      driver_.frame();
    }
    stuckIn = world_.room();
    return false;
  }

  template <class T>
  bool clickCentreOf() {
    const T* target = world_.findFirst<T>();
    if (!target) return false;
    const engine::Box box = target->boundingBox();
    click((box.left + box.right) / 2, (box.top + box.bottom) / 2);
    return true;
  }

  void typeText(const std::string& text) {
    world_.input.keyboardString.clear();
    // A plain char may be signed; the cast keeps bytes above 127 from turning negative.
    for (const char c : text) world_.input.typed(static_cast<unsigned char>(c));
    driver_.frame();
  }

  bool playUntil(const std::string& room, common::GameStyle style) {
    sim::LocalPlayer player(world_, 7, style);
    // Stops at the room change itself; settlesIn then waits out the transition.
    for (int i = 0; i < kMatchWait && world_.room() != room; ++i) {
      player.beforeFrame();
      driver_.frame();
    }
    return settlesIn(room);
  }

  // Stays empty when a click finds no target, as only settlesIn sets it.
  std::string stuckIn;

 private:
  void pointAt(double x, double y) {
    const engine::FramePoint at = engine::framePointOf(world_.roomSetup(), x, y);
    world_.input.setPointer(at.x, at.y);
  }
  void click(double x, double y) {
    pointAt(x, y);
    // Press and release get a frame each, so the game runs once with the button down.
    world_.input.leftDown();
    driver_.frame();
    world_.input.leftUp();
    driver_.frame();
  }

  engine::World& world_;
  const Driver& driver_;
};

}  // namespace

Outcome walkFirstSession(engine::World& world, const Driver& driver, const std::string& characterName) {
  Walk walk(world, driver);
  const bool finished =
      walk.settlesIn("MainScreen") && walk.clickCentreOf<shell::obj_startGameBtn>() && walk.settlesIn("LandingRoom") &&
      walk.clickCentreOf<shell::BtnPlay>() && walk.settlesIn("room4") &&
      walk.clickCentreOf<characters::obj_statsPanel1>() && walk.settlesIn("avatar_select") &&
      walk.clickCentreOf<characters::obj_newName>() && (walk.typeText(characterName), true) &&
      walk.clickCentreOf<characters::obj_createBtn>() && walk.settlesIn("room4") &&
      walk.clickCentreOf<characters::obj_statsPanel1>() && walk.settlesIn("gameStyleSelect") &&
      walk.clickCentreOf<shell::obj_quickMatchBtn>() && walk.settlesIn("room0") &&
      walk.playUntil("game_results", common::GameStyle::QuickGame) && walk.clickCentreOf<table::obj_contBtn>() &&
      walk.settlesIn("gameStyleSelect");
  // A missing click target leaves stuckIn empty, so the current room is reported instead.
  return {finished, finished ? std::string{} : (walk.stuckIn.empty() ? world.room() : walk.stuckIn)};
}

}  // namespace journey
