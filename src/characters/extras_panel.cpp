/*
 * Loads the character whose extras are shown and draws its header, with a caption that is chosen
 * once, in create(). Online only the name and nation are copied, so the other copies keep their
 * defaults; in single play the whole save section is loaded.
 */
#include "characters/extras_panel.h"

#include "characters/save_accesses.h"
#include "characters/stats_display.h"
#include "common/unlock_table.h"
#include "engine/fonts.h"
#include "engine/world.h"
#include "shell/decorations.h"

namespace characters {

namespace {
constexpr engine::Colour kOpenColour{0, 128, 0};
constexpr engine::Colour kRefusalColour{255, 0, 0};
constexpr double kCaptionDrop = 0.8;  // of the backdrop's height
}  // namespace

void obj_extrasPanel::create() {
  engine::World& w = world();
  const common::GlobalState& g = w.globals;
  if (g.gameType == static_cast<int>(common::GameType::Online)) {
    const CharRecord shown = fromWire(g.charInfo);
    name_ = shown.name;
    nation_ = shown.nation;
  } else {
    load(loadSlot(w, slotSection(g.charCreate)));
  }
  // In other rooms the caption stays empty, and draw() then stops after the stats.
  if (w.room() != "avatar_unlocks") return;
  refusal = !common::extrasOpen(g.maxRankEarned);
  caption = refusal ? kNoExtrasCaption : kExtrasOpenCaption;
}

void obj_extrasPanel::draw() {
  // The panel is passed twice because it is both the instance that draws and the loaded copies to
  // be drawn.
  script_dspStatsSP(*this, *this);
  if (caption.empty()) return;
  engine::World& w = world();
  const shell::object33* backdrop = w.findFirst<shell::object33>();
  const engine::RoomSetup& room = w.roomSetup();
  engine::TextDraw text;
  text.font = engine::fonts::kBold;
  text.text = caption;
  text.x = backdrop ? backdrop->x + backdrop->width() / 2 : room.width / 2.0;
  // With a backdrop at y 100 and 500 high the caption sits at 100 + 0.8 * 500 = 500; without one
  // the room's height stands in.
  text.y = backdrop ? backdrop->y + kCaptionDrop * backdrop->height() : kCaptionDrop * room.height;
  text.halign = engine::HAlign::Centre;
  text.valign = engine::VAlign::Middle;
  text.colour = refusal ? kRefusalColour : kOpenColour;
  w.renderer().drawText(text);
}

}  // namespace characters
