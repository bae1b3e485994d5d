/*
 * Starts the menu music and turns a press of the start button into a plain room change, with no
 * blend.
 */
#include "shell/title_screen.h"

#include "common/sprite_catalog.h"
#include "engine/world.h"
#include "shell/music.h"
#include "shell/transition.h"

namespace shell {
namespace {

constexpr engine::Box kStartArea{0, 0, 280, 84};

}  // namespace

void oMainScreen::create() {
  script_MenuMusic(world());
  instance_destroy();
}

void obj_startGameBtn::create() {
  sprite_index = "spr_startBtn";
  // Without a catalogued sprite there is no size to take, so a fixed 280 by 84 area is set.
  if (!common::findSprite(sprite_index)) mask = kStartArea;
}

void obj_startGameBtn::act() {
  const std::string& room = world().room();
  if (room == "MainScreen" || room == "MainScreenMac") goToRoomPlain(world(), common::RoomNumber::LandingRoom);
}

}  // namespace shell
