/*
 * Centres the popup across the backdrop, or across the room when there is none, and always down
 * the room. create takes the title from the global rank once while draw reads the rank afresh, so
 * that rank must be set before the popup is created. The timer and any other destruction both end
 * in destroy, which takes the OK button along.
 */
#include "characters/rank_up_panel.h"

#include "rules/ranks.h"
#include "common/sprite_catalog.h"
#include "engine/fonts.h"
#include "engine/world.h"
#include "shell/decorations.h"
#include "shell/text_helpers.h"

namespace characters {

namespace {
constexpr double kDefaultWidth = 440, kDefaultHeight = 300;
constexpr int kPanelDepth = -9000;
}  // namespace

double obj_rankUpPanel::panelWidth() const {
  // The size comes from the sprite's catalogue entry, so `sprite_index` must be set before either
  // size is asked for.
  const common::SpriteInfo* info = common::findSprite(sprite_index);
  return info ? info->width : kDefaultWidth;
}

double obj_rankUpPanel::panelHeight() const {
  const common::SpriteInfo* info = common::findSprite(sprite_index);
  return info ? info->height : kDefaultHeight;
}

// Its own creation: no lock, no veil.
void obj_rankUpPanel::create() {
  sprite_index = "spr_rankUpPanel";
  image_index = 1;
  image_speed = 0;
  depth = kPanelDepth;
  engine::World& w = world();
  const engine::RoomSetup& room = w.roomSetup();
  const shell::object33* backdrop = w.findFirst<shell::object33>();
  const double centreX = backdrop ? backdrop->x + backdrop->width() / 2 : room.width / 2.0;
  x = centreX - panelWidth() / 2;
  y = room.height / 2.0 - panelHeight() / 2;
  title = rules::rankTitle(w.globals.rank);
  okButton_ = w.instance_create<shell::oOkBtn>(x + panelWidth() / 2, y + 0.7 * panelHeight()).id;
  setAlarm(0, kRankUpPanelFrames);
}

void obj_rankUpPanel::alarm(int timer) {
  if (timer == 0) instance_destroy();
}

// Only its own button: a dialog that replaced the popup keeps the buttons it has just made.
void obj_rankUpPanel::destroy() {
  // The button is kept by id and looked up here, because it may already be gone.
  if (engine::Instance* ok = world().find(okButton_)) ok->instance_destroy();
}

void obj_rankUpPanel::draw() {
  drawSelf();
  engine::Renderer& r = world().renderer();
  engine::TextDraw heading;
  heading.font = engine::fonts::kDisplay;
  heading.text = "Promoted!";
  heading.x = x + panelWidth() / 2;
  heading.y = y + 0.1 * panelHeight();
  heading.halign = engine::HAlign::Centre;
  heading.colour = engine::kWhite;
  r.drawText(heading);

  const std::string rankLines = shell::upperCase("Rank: " + std::to_string(world().globals.rank) + "#" + title);
  // Copying the heading keeps its centre line, alignment and colour; only font, text and height
  // change.
  engine::TextDraw rank = heading;
  rank.font = engine::fonts::kCaption;
  rank.text = rankLines;
  rank.y = y + 0.27 * panelHeight();
  r.drawText(rank);
}

}  // namespace characters
