/*
 * Chooses a layout from the current room's name and draws one character from its LoadedCopies,
 * keeping nothing between frames. The slot layout measures from the calling panel, the other from
 * the menu backdrop, so most positions follow the size of the art. Both draw flags through one
 * helper, which skips a nation that has none.
 */
#include "characters/stats_display.h"

#include "characters/nation_table.h"
#include "characters/screen_fonts.h"
#include "common/sprite_catalog.h"
#include "engine/world.h"
#include "shell/decorations.h"

namespace characters {
namespace {

constexpr double kTitleDrop = 0.02;  // of the panel's height, below its top
constexpr double kNameBelowTitle = 25;
constexpr double kSlotFlagDrop = 0.585;  // of the panel's height: between the avatar and the rank domino
constexpr double kSlotFlagScale = 0.6;
constexpr double kFlagScale = 0.7;
constexpr double kFlagAcross = 0.10, kFlagDown = 0.09;  // of the backdrop's size
constexpr double kNameAcross = 0.85, kNameDown = 0.15;

void drawFlag(engine::Renderer& renderer, int nation, double x, double y, double scale) {
  const std::string_view flag = nationFlag(nation);
  if (flag.empty()) return;
  engine::SpriteDraw d;
  d.sprite = flag;
  d.x = x;
  d.y = y;
  d.xscale = d.yscale = scale;
  renderer.drawSprite(d);
}

// Takes the panel's position as its top left corner. For a panel 200 high at y 100, the title
// starts at 104, the name at 129 and the flag at 217.
void drawOnSlot(engine::Instance& panel, const LoadedCopies& shown) {
  engine::Renderer& renderer = panel.world().renderer();
  const double centre = panel.x + shell::spriteWidth(panel) / 2;
  const double top = panel.y + kTitleDrop * shell::spriteHeight(panel);
  // The slot shows whose colours the character plays under, as the stats screens do.
  if (const common::SpriteInfo* info = common::findSprite(nationFlag(shown.nation_)))
    drawFlag(renderer, shown.nation_, centre - info->width * kSlotFlagScale / 2,
             panel.y + kSlotFlagDrop * shell::spriteHeight(panel), kSlotFlagScale);
  engine::TextDraw title = centredText(kSlotTitleLettering, shown.newRank, centre, top, engine::kBlack);
  title.valign = engine::VAlign::Top;
  renderer.drawText(title);
  // The copy keeps the title's lettering, centre, colour and top alignment; only the text and the
  // height change.
  engine::TextDraw name = title;
  name.text = shown.name_;
  name.y = top + kNameBelowTitle;
  renderer.drawText(name);
}

void drawOnBackdrop(engine::World& world, const LoadedCopies& shown) {
  // With no backdrop in the room, the room's own size from 0, 0 stands in, so the layout still has
  // something to measure.
  const shell::object33* backdrop = world.findFirst<shell::object33>();
  const double left = backdrop ? backdrop->x : 0, top = backdrop ? backdrop->y : 0;
  const double width = backdrop ? backdrop->width() : world.roomSetup().width;
  const double height = backdrop ? backdrop->height() : world.roomSetup().height;
  drawFlag(world.renderer(), shown.nation_, left + kFlagAcross * width, top + kFlagDown * height, kFlagScale);
  if (shown.name_.empty()) return;
  engine::TextDraw name = centredText(kStatsNameLettering, shown.name_, left + kNameAcross * width,
                                      top + kNameDown * height, engine::kWhite);
  // The x given is where the name ends, so a longer name grows to the left.
  name.halign = engine::HAlign::Right;
  world.renderer().drawText(name);
}

}  // namespace

void script_dspStatsSP(engine::Instance& caller, const LoadedCopies& shown) {
  engine::World& world = caller.world();
  const std::string& room = world.room();
  if (room == "room4") {
    // An empty name leaves out the flag here too, whereas the backdrop layout still draws it.
    if (!shown.name_.empty()) drawOnSlot(caller, shown);
  } else if (room == "rankingInfo" || room == "avatar_unlocks") {
    drawOnBackdrop(world, shown);
  }
}

}  // namespace characters
