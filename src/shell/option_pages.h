#pragma once
// Screens that show one page at a time behind numbered tabs: the options, the rules, the ranking
// pages, the online options and the avatar editor. Every item a page puts up is an obj_optParents, so
// building a page first clears the one before it.

#include <functional>
#include <string>
#include <vector>

#include "engine/instance.h"

namespace engine {
class RoomBuilder;
}

namespace engine {
class World;
}

namespace shell {

inline constexpr int kPageTabCount = 6;
inline constexpr double kPageSwipeMin = 100;

// The parent of every item of a swappable page.
class obj_optParents : public engine::Instance {};

// Removes every item of the page shown.
void clearPageItems(engine::World& world);

using PageStep = std::function<void(engine::World&)>;

// What a screen's tabs do besides lighting up: `leaving` runs before any page change, then the tab's
// builder (tab 1 the first) builds its page. A screen with no builders only changes the tab frames,
// and tabs past the last builder build nothing.
struct TabbedPages {
  PageStep leaving;
  std::vector<PageStep> builders;
};
void setTabbedPages(const std::string& room, TabbedPages pages);

// The page tab at position `tab` (1 to 6); frame 1 while its page is shown.
class obj_ruleParent : public engine::Instance {
 public:
  explicit obj_ruleParent(int tab) : tab(tab) {}
  const int tab;
  bool selected() const { return static_cast<int>(image_index) == 1; }
  void create() override;
  void press() override;
};
template <int Tab>
class PageTab : public obj_ruleParent {
 public:
  PageTab() : obj_ruleParent(Tab) {}
};
using obj_rule1 = PageTab<1>;
using obj_rule2 = PageTab<2>;
using obj_rule3 = PageTab<3>;
using obj_rule4 = PageTab<4>;
using obj_rule5 = PageTab<5>;
using obj_rule6 = PageTab<6>;

// Places tabs 1 to `count` (at most 4) in the row the tabbed menu screens share.
void placePageTabs(engine::RoomBuilder& room, int count);

// The highlighted tab, 1 when none is placed.
int selectedPageTab(engine::World& world);
// The number of tabs placed in the room.
int pageTabsPlaced(engine::World& world);
// Lights tab `tab` alone, after the screen's leaving step, and builds its page.
void showPage(engine::World& world, int tab);

// The tab after (or before) the highlighted one among the tabs placed, wrapping around.
int neighbourPageTab(engine::World& world, bool forward);

// A release `dx` pixels from the press turns the page: -1 to the next, +1 to the previous, 0 none.
int swipeDirection(double dx, double swipeMin = kPageSwipeMin);

// Turns the page of the tabs on a swipe, whatever the modal lock and the transitions. A release counts
// only after a press seen on this screen: one held across the change of screen turns no page.
class PageSwipe : public engine::Instance {
 public:
  double mx = 0;
  double swipe_min = kPageSwipeMin;
  void heldAnywhere() override;
  void releaseAnywhere() override;

 private:
  bool pressSeen_ = false;
};

}  // namespace shell
