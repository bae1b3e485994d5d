#include "characters/rank_button.h"

#include <algorithm>
#include <string>

#include "rules/ranks.h"
#include "characters/slot_panel.h"
#include "engine/world.h"
#include "shell/extensions.h"
#include "shell/transition.h"

namespace characters {
namespace {
constexpr double kDownPanel = 310;  // from the panel's top
}  // namespace

std::string rankDominoSprite(int rank) { return "s" + std::to_string(std::clamp(rank, 1, rules::kTopOnlineRank)); }

void obj_rankBtn::create() {
  image_index = 0;
  image_speed = 0;
  IsClicked = 0;
  // Centred on its panel, which creates it at its own top middle.
  y += kDownPanel;
  sprite_index = rankDominoSprite(rank);
}

void obj_rankBtn::press() {
  if (!mayPress()) return;
  shell::Button::press();
  // The domino lies on its panel, which took the same press first; the press belongs to the domino.
  if (obj_statsPanel* panel = slotPanel(world(), slot); panel && panel->IsClicked == 1) {
    panel->IsClicked = 0;
    panel->image_index = 0;
  }
}

void obj_rankBtn::act() {
  engine::World& w = world();
  w.globals.charCreate = slot;
  // Online the ranking and extras screens show the character as the server's slot list gave it.
  const auto& slotList = shell::extensions().online.slotList;
  if (w.globals.gameType == static_cast<int>(common::GameType::Online) && slotList)
    w.globals.charInfo = slotList(w, slot);
  shell::goToRoom(w, shell::TransitionSlot::LeftRight, common::RoomNumber::rankingInfo);
}

}  // namespace characters
