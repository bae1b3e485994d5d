/*
 * Switches the pages of tabbed screens by tab press or by swipe. Each room registers its page
 * steps in one shared map, and both inputs end in showPage, which lights the tab and looks up the
 * steps by room name. The tabs' frames are the only record of the current page.
 */
#include "shell/option_pages.h"

#include <cmath>
#include <map>

#include "engine/world.h"
#include "shell/sound_effects.h"
#include "shell/transition.h"

namespace shell {
namespace {

constexpr double kLowTabY = 588;

std::map<std::string, TabbedPages>& tabbedPages() {
  static std::map<std::string, TabbedPages> pages;
  return pages;
}

bool tabsSitLow(const std::string& room) {
  return room == "room_options" || room == "room_rules" || room == "rankingInfo";
}

}  // namespace

void clearPageItems(engine::World& world) { world.destroyAll<obj_optParents>(); }

// A second registration for the same room replaces the first.
void setTabbedPages(const std::string& room, TabbedPages pages) { tabbedPages()[room] = std::move(pages); }

void obj_ruleParent::create() {
  sprite_index = "spr_pageTab" + std::to_string(tab);
  image_index = tab == 1 ? 1 : 0;
  // Overrides the height the tab was placed at.
  if (tabsSitLow(world().room())) y = kLowTabY;
}

void obj_ruleParent::press() {
  // Tabs answer under the modal lock; only a running transition stops them.
  if (transitionRunning(world())) return;
  script_btnClick(world());
  showPage(world(), tab);
}

int selectedPageTab(engine::World& world) {
  int tab = 1;
  world.forEach<obj_ruleParent>([&](obj_ruleParent& t) {
    if (t.selected()) tab = t.tab;
  });
  return tab;
}

int pageTabsPlaced(engine::World& world) { return world.count<obj_ruleParent>(); }

void showPage(engine::World& world, int tab) {
  world.forEach<obj_ruleParent>([&](obj_ruleParent& t) { t.image_index = t.tab == tab ? 1 : 0; });
  const auto it = tabbedPages().find(world.room());
  if (it == tabbedPages().end()) return;
  const TabbedPages& pages = it->second;
  // Runs even when the tab is already lit or has no builder, so pressing the current tab rebuilds
  // its page.
  if (pages.leaving) pages.leaving(world);
  if (tab >= 1 && tab <= static_cast<int>(pages.builders.size())) pages.builders[tab - 1](world);
}

int neighbourPageTab(engine::World& world, bool forward) {
  const int count = pageTabsPlaced(world);
  if (count == 0) return 1;
  const int current = selectedPageTab(world);
  // With 4 tabs, forward from 4 gives 4 % 4 + 1 = 1, and back from 1 gives (1 + 4 - 2) % 4 + 1 =
  // 4. This needs the tabs numbered from 1 without gaps.
  return forward ? current % count + 1 : (current + count - 2) % count + 1;
}

int swipeDirection(double dx, double swipeMin) {
  // A move of exactly swipeMin is still no swipe: at 100, a dx of -100 gives 0 and -101 gives -1.
  if (std::abs(dx) <= swipeMin) return 0;
  return dx < 0 ? -1 : 1;
}

void PageSwipe::heldAnywhere() {
  // Only the moment of the press sets the start point; later calls while the button is held leave
  // mx alone.
  if (!world().input.leftPressed()) return;
  mx = world().input.pointerX();
  pressSeen_ = true;
}

void PageSwipe::releaseAnywhere() {
  if (!pressSeen_) return;
  pressSeen_ = false;
  const int direction = swipeDirection(world().input.pointerX() - mx, swipe_min);
  if (direction == 0) return;
  script_switchDomino(world());
  showPage(world(), neighbourPageTab(world(), direction < 0));
}

void placePageTabs(engine::RoomBuilder& room, int count) {
  constexpr double kTabY = 588;
  constexpr double kTabXs[] = {223, 307, 391, 475};
  if (count >= 1) room.place<obj_rule1>(kTabXs[0], kTabY);
  if (count >= 2) room.place<obj_rule2>(kTabXs[1], kTabY);
  if (count >= 3) room.place<obj_rule3>(kTabXs[2], kTabY);
  if (count >= 4) room.place<obj_rule4>(kTabXs[3], kTabY);
}

}  // namespace shell
