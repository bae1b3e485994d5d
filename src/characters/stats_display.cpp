#include "characters/stats_display.h"

#include "characters/nation_table.h"
#include "characters/screen_fonts.h"
#include "engine/world.h"
#include "shell/decorations.h"

namespace characters {
namespace {

constexpr double kTitleDrop = 0.02;  // of the panel's height, below its top
constexpr double kNameBelowTitle = 25;
constexpr double kFlagScale = 0.7;
constexpr double kFlagAcross = 0.10, kFlagDown = 0.09;  // of the backdrop's size
constexpr double kNameAcross = 0.85, kNameDown = 0.15;

void drawOnSlot(engine::Instance& panel, const LoadedCopies& shown) {
  engine::Renderer& renderer = panel.world().renderer();
  const double centre = panel.x + shell::spriteWidth(panel) / 2;
  const double top = panel.y + kTitleDrop * shell::spriteHeight(panel);
  engine::TextDraw title = centredText(kSlotTitleLettering, shown.newRank, centre, top, engine::kBlack);
  title.valign = engine::VAlign::Top;
  renderer.drawText(title);
  engine::TextDraw name = title;
  name.text = shown.name_;
  name.y = top + kNameBelowTitle;
  renderer.drawText(name);
}

void drawOnBackdrop(engine::World& world, const LoadedCopies& shown) {
  const shell::object33* backdrop = world.findFirst<shell::object33>();
  const double left = backdrop ? backdrop->x : 0, top = backdrop ? backdrop->y : 0;
  const double width = backdrop ? backdrop->width() : world.roomSetup().width;
  const double height = backdrop ? backdrop->height() : world.roomSetup().height;
  if (const std::string_view flag = nationFlag(shown.nation_); !flag.empty()) {
    engine::SpriteDraw d;
    d.sprite = flag;
    d.x = left + kFlagAcross * width;
    d.y = top + kFlagDown * height;
    d.xscale = d.yscale = kFlagScale;
    world.renderer().drawSprite(d);
  }
  if (shown.name_.empty()) return;
  engine::TextDraw name = centredText(kStatsNameLettering, shown.name_, left + kNameAcross * width,
                                      top + kNameDown * height, engine::kWhite);
  name.halign = engine::HAlign::Right;
  world.renderer().drawText(name);
}

}  // namespace

void script_dspStatsSP(engine::Instance& caller, const LoadedCopies& shown) {
  engine::World& world = caller.world();
  const std::string& room = world.room();
  if (room == "room4") {
    if (!shown.name_.empty()) drawOnSlot(caller, shown);
  } else if (room == "rankingInfo" || room == "avatar_unlocks") {
    drawOnBackdrop(world, shown);
  }
}

}  // namespace characters
