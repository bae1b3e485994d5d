/*
 * Runs the choice of game style: five tabs, the rules of the lit one and a single play button for
 * it. The lit tab's image_index is the only record of the choice, and selectedTab reads it back
 * for the swipe and the drawing. Whoever changes the tab destroys the old play button first and
 * then creates the new one. Pressing the play button stores the style and either starts the rewind
 * into the table or asks for an online room.
 */
#include "shell/style_select.h"

#include <cmath>
#include <string>

#include "engine/fonts.h"
#include "engine/world.h"
#include "shell/back_action.h"
#include "shell/busy_label.h"
#include "shell/decorations.h"
#include "shell/extensions.h"
#include "shell/music.h"
#include "shell/sound_effects.h"
#include "shell/style_rules_text.h"
#include "shell/text_wrap.h"
#include "shell/texture_setup.h"
#include "shell/transition.h"

namespace shell {
namespace {

using common::GameStyle;
using common::GameType;
using common::RoomNumber;

constexpr double kTabY = 588;
constexpr double kTabXs[kStyleCount] = {122, 276, 430, 584, 738};
constexpr double kOptionsX = 768, kOptionsY = 304;
// Under the options button, clear of the rules page it would otherwise cover.
constexpr double kBusyX = 860, kBusyY = 440;
constexpr engine::Colour kTitleGreen{0, 128, 0};
constexpr double kTitleScale = 35.0 / engine::fonts::baseSize(engine::fonts::kDisplay);

// Adds a button without removing the one before, so callers clear obj_gameStyleParent first. Any
// index outside 0 to 3 gets the last button.
void createPlayButton(engine::World& world, int index) {
  switch (index) {
    case 0: world.instance_create<obj_quickMatchBtn>(kPlayButtonX, kPlayButtonY); break;
    case 1: world.instance_create<obj_tavrinBtn>(kPlayButtonX, kPlayButtonY); break;
    case 2: world.instance_create<obj_straight6Btn>(kPlayButtonX, kPlayButtonY); break;
    case 3: world.instance_create<obj_250Btn>(kPlayButtonX, kPlayButtonY); break;
    default: world.instance_create<obj_500btn>(kPlayButtonX, kPlayButtonY); break;
  }
}

int selectedTab(engine::World& world) {
  // Row 0 is the answer when no tab is lit, so the result can always index styleTabs.
  int index = 0;
  world.forEach<obj_gsParent>([&](obj_gsParent& tab) {
    if (tab.selected()) index = tab.index;
  });
  return index;
}

}  // namespace

// The row order is the index used throughout: by the tabs, their x positions, the play buttons and
// the rules text.
const std::array<StyleTabRow, kStyleCount>& styleTabs() {
  static const std::array<StyleTabRow, kStyleCount> rows{{
      {GameStyle::QuickGame, "spr_tabQuickGame", "SprQuickGame", "Quick Game Rules"},
      {GameStyle::Tavrin, "spr_tabTavrin", "SprTavrin", "Tavrin Rules"},
      {GameStyle::StraightSix, "spr_tabStraight6", "SprStraight6", "Straight 6 Rules"},
      {GameStyle::TwoFifty, "spr_tab250", "Spr250", "250 Rules"},
      {GameStyle::FiveHundred, "spr_tab500", "Spr500", "500 Rules"},
  }};
  return rows;
}

void selectStyleTab(engine::World& world, int index) {
  world.forEach<obj_gsParent>([&](obj_gsParent& tab) { tab.image_index = tab.index == index ? 1 : 0; });
  createPlayButton(world, index);
}

void obj_gsParent::create() {
  // index must already hold the tab's row when create runs.
  sprite_index = styleTabs()[index].tabSprite;
  image_index = index == 0 ? 1 : 0;
  y = kTabY;
}

void obj_gsParent::press() {
  // Tabs answer while a transition runs; only the modal lock stops them.
  if (world().globals.pauseEvents != 0) return;
  // A press on the lit tab just clicks; its play button is already there.
  if (!selected()) {
    // Destroying comes first, because afterwards it would take the new button as well.
    world().destroyAll<obj_gameStyleParent>();
    createPlayButton(world(), index);
  }
  script_btnClick(world());
  world().forEach<obj_gsParent>([&](obj_gsParent& tab) { tab.image_index = &tab == this ? 1 : 0; });
}

void obj_gameStyleParent::create() {
  sprite_index = styleTabs()[index].playSprite;
  image_xscale = image_yscale = 0.8;
}

void obj_gameStyleParent::act() {
  common::GlobalState& g = world().globals;
  g.gameStyle = static_cast<int>(styleTabs()[index].style);
  const bool single = g.gameType == static_cast<int>(GameType::SinglePlayer);
  // For any other game type the style is stored, but nothing starts and input stays unlocked.
  if (!single && g.gameType != static_cast<int>(GameType::Online)) return;
  g.pauseEvents = 1;
  // Quick games have no partners, so a setting left from another style is cleared before the
  // match.
  if (styleTabs()[index].style == GameStyle::QuickGame) g.teamPlay = 0;
  if (!single) {
    // The lock stays on until the server answers the request, so a second press is refused.
    g.roomNext = static_cast<int>(RoomNumber::room_mPlayWait);
    if (extensions().requestRoom) extensions().requestRoom(world());
    return;
  }
  // Set before the rewind, which merely arms the pointer object's timer; the table is entered once
  // that runs out.
  g.roomNext = static_cast<int>(RoomNumber::room0);
  script_sndRewind(world());
  script_StopMusic(world());
}

// Matches the tab with index 0, which lights itself in its own create.
void obj_gameStylePanel::create() { world().instance_create<obj_quickMatchBtn>(kPlayButtonX, kPlayButtonY); }

void obj_gameStylePanel::heldAnywhere() {
  // Lets through just the frame in which the button goes down, so mx keeps the start of the swipe
  // while the pointer moves.
  if (!world().input.leftPressed()) return;
  mx = world().input.pointerX();
  pressSeen_ = true;
}

void obj_gameStylePanel::releaseAnywhere() {
  // Ignores a release whose press this panel did not see, since mx would then hold no start point.
  if (!pressSeen_) return;
  pressSeen_ = false;
  const double tx = world().input.pointerX() - mx;
  // The distance must exceed swipe_min; a shorter drag counts as a tap and leaves the tab as it
  // is.
  if (world().globals.pauseEvents != 0 || std::abs(tx) <= swipe_min) return;
  script_switchDomino(world());
  world().destroyAll<obj_gameStyleParent>();
  const int current = selectedTab(world());
  // A swipe to the left goes forward and wraps: from 4, (4 + 1) % 5 is 0. Backward adds 4 instead
  // of taking 1 off, because -1 % 5 is -1 in C++; from 0 it gives 4.
  const int next = tx < 0 ? (current + 1) % kStyleCount : (current + kStyleCount - 1) % kStyleCount;
  selectStyleTab(world(), next);
}

void obj_gameStylePanel::draw() {
  // The text is laid out in fractions of the backdrop's size, so without a backdrop there is
  // nothing to place it on.
  const object33* backdrop = world().findFirst<object33>();
  if (!backdrop) return;
  engine::Renderer& renderer = world().renderer();
  const double w = backdrop->width(), h = backdrop->height();
  const int index = selectedTab(world());

  engine::TextDraw title;
  title.font = engine::fonts::kDisplay;
  title.text = styleTabs()[index].rulesTitle;
  title.x = backdrop->x + w / 2;
  title.y = backdrop->y + 0.1 * h;
  title.halign = engine::HAlign::Centre;
  title.colour = kTitleGreen;
  title.scale = kTitleScale;
  renderer.drawText(title);

  const double left = backdrop->x + 0.13 * w;
  // Takes the 13 % margin off both sides: a backdrop 600 wide leaves 444 for the text.
  const double width = w - 2 * 0.13 * w;
  double lineY = title.y + 85;
  // Fetched at every draw, so the text follows the lit tab and the partners setting without being
  // told.
  for (const std::string& paragraph : styleRulesText(styleTabs()[index].style, world().globals.teamPlay == 1)) {
    for (const std::string& line : wrapToWidth(renderer, engine::fonts::kBody, paragraph, width)) {
      engine::TextDraw body;
      body.font = engine::fonts::kBody;
      body.text = line;
      body.x = left;
      body.y = lineY;
      renderer.drawText(body);
      lineY += 25;
    }
    // The last line has already moved lineY by 25, so 15 more makes 40 between paragraphs: after a
    // line at 200 the next starts at 240.
    lineY += 40 - 25;
  }
}

void obj_optionsBtn::create() {
  sprite_index = "spr_optionsBtn";
  const common::GlobalState& g = world().globals;
  // Online, the button stays in the lobby alone; in gameStyleSelect it removes itself.
  const bool here = g.gameType == static_cast<int>(GameType::SinglePlayer) ||
                    (g.gameType == static_cast<int>(GameType::Online) && world().room() == "room_mplayLobby");
  if (!here) {
    instance_destroy();
    return;
  }
  x = kOptionsX, y = kOptionsY;
}

void obj_optionsBtn::act() {
  const bool online = world().globals.gameType == static_cast<int>(GameType::Online);
  goToRoom(world(), TransitionSlot::LeftRight, online ? RoomNumber::room_mplayOptions : RoomNumber::room_options);
}

void registerStyleSelectRoom(engine::RoomRegistry& rooms) {
  rooms.add("gameStyleSelect", [](engine::RoomBuilder& b) {
    placePanelScreen(b);
    b.place<obj_gs1>(kTabXs[0], kTabY);
    b.place<obj_gs2>(kTabXs[1], kTabY);
    b.place<obj_gs3>(kTabXs[2], kTabY);
    b.place<obj_gs4>(kTabXs[3], kTabY);
    b.place<obj_gs5>(kTabXs[4], kTabY);
    b.place<obj_gameStylePanel>(0, 0);
    b.place<obj_optionsBtn>(kOptionsX, kOptionsY);
    b.place<obj_backBtn>(0, 0);
    // script_sndRewind looks this label up and shows it while the rewind plays.
    b.place<obj_loadLbl>(kBusyX, kBusyY);
  });
}

}  // namespace shell
