/*
 * Registers the `rankingInfo` room and defines the button on it that leads to the avatar extras.
 * The builder lambda places the panel, tabs, controls and busy label; pressing the button starts a
 * left-right transition to `avatar_unlocks`.
 */
#include "characters/ranking_room.h"

#include "characters/ranking_control.h"
#include "characters/ranking_delete.h"
#include "engine/world.h"
#include "shell/back_action.h"
#include "shell/busy_label.h"
#include "shell/decorations.h"
#include "shell/option_pages.h"
#include "shell/texture_setup.h"
#include "shell/transition.h"

namespace characters {
namespace {

constexpr double kExtrasX = 768, kExtrasY = 304;
constexpr double kBusyX = 512, kBusyY = 320;

}  // namespace

void obj_unlocks::create() {
  sprite_index = "spr_extrasBtn";
  image_index = 0;
  image_speed = 0;
  // The same constants place the button in the room builder, so both positions move together.
  x = kExtrasX, y = kExtrasY;
}

void obj_unlocks::act() {
  shell::goToRoom(world(), shell::TransitionSlot::LeftRight, common::RoomNumber::avatar_unlocks);
}

void registerRankingRoom(engine::RoomRegistry& rooms) {
  registerDeleteAnswers();
  rooms.add("rankingInfo", [](engine::RoomBuilder& b) {
    shell::placePanelScreen(b);
    // Must agree with kRankingPages, since rankingPage() has no rows beyond page 4.
    shell::placePageTabs(b, 4);
    b.place<obj_rankControl>(0, 0);
    b.place<obj_unlocks>(kExtrasX, kExtrasY);
    b.place<shell::obj_backBtn>(0, 0);
    b.place<shell::obj_loadLbl>(kBusyX, kBusyY);
  });
}

}  // namespace characters
