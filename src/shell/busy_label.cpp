/*
 * Places the busy label when a room is entered and lets other code show, hide or query it. The
 * three free functions look up the first label in the world, so they do nothing, or answer false,
 * in a room without one.
 */
#include "shell/busy_label.h"

#include <algorithm>
#include <array>

#include "engine/world.h"
#include "shell/decorations.h"
#include "shell/extensions.h"

namespace shell {
namespace {

// Rooms where nothing is awaited on entry.
constexpr std::array<std::string_view, 11> kStartsHidden{
    "room_createOrLogin", "room_mplayLogin", "room_loginNormal", "room_mplayCreate", "room_mplayLobby",
    "room_mplayOptions", "avatar_select",    "avatar_unlocks",  "rankingInfo",      "gameStyleSelect",
    "room_mPlayWait"};

constexpr int kFrontDepth = -10000;

}  // namespace

void obj_loadLbl::create() {
  sprite_index = std::string(kBusyLoading);
  image_xscale = image_yscale = 0.65;
  image_index = 0;
  image_speed = 0;
  const std::string& room = world().room();
  // The position is set just once, so the badge must exist before the label is created. A badge at
  // x 100 and 80 wide centres the label on 140; in room4 the label keeps its placed position.
  if (auto* badge = world().findFirst<object37>(); badge && room != "room4") {
    x = badge->x + spriteWidth(*badge) / 2;
    y = badge->y + 0.9 * spriteHeight(*badge);
  }
  visible = std::find(kStartsHidden.begin(), kStartsHidden.end(), room) == kStartsHidden.end();
  if (room == "room_mPlayWait") depth = kFrontDepth;
}

void obj_loadLbl::alarm(int timer) {
  if (timer == 0 && extensions().busyLabelTimer) extensions().busyLabelTimer(world());
}

bool busyLabelShown(engine::World& world) {
  const obj_loadLbl* label = world.findFirst<obj_loadLbl>();
  return label && label->visible;
}

void showBusyLabel(engine::World& world, std::string_view picture) {
  if (auto* label = world.findFirst<obj_loadLbl>()) {
    label->sprite_index = std::string(picture);
    label->visible = true;
  }
}

void hideBusyLabel(engine::World& world) {
  // Only visibility changes; the last picture stays until showBusyLabel sets another.
  if (auto* label = world.findFirst<obj_loadLbl>()) label->visible = false;
}

}  // namespace shell
