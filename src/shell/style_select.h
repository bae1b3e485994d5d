#pragma once
// The game-style choice: five tabs and a swipe panel pick a style, the panel shows its rules, and the
// style's play button starts the match.

#include <array>

#include "common/types.h"
#include "shell/button.h"

namespace engine {
class RoomRegistry;
}

namespace shell {

inline constexpr int kStyleCount = 5;
inline constexpr double kPlayButtonX = 388, kPlayButtonY = 501;
inline constexpr double kSwipeMin = 100;

// One row a tab, in tab order (the swipe order).
struct StyleTabRow {
  common::GameStyle style;
  const char* tabSprite;
  const char* playSprite;
  const char* rulesTitle;
};
const std::array<StyleTabRow, kStyleCount>& styleTabs();

// The tab at position `index` (0 to 4); the same class for all five so that selection and swipes treat
// them alike, one name each as the room places them.
class obj_gsParent : public engine::Instance {
 public:
  explicit obj_gsParent(int index) : index(index) {}
  const int index;
  bool selected() const { return static_cast<int>(image_index) == 1; }
  void create() override;
  void press() override;
};
template <int Index>
class StyleTab : public obj_gsParent {
 public:
  StyleTab() : obj_gsParent(Index) {}
};
using obj_gs1 = StyleTab<0>;
using obj_gs2 = StyleTab<1>;
using obj_gs3 = StyleTab<2>;
using obj_gs4 = StyleTab<3>;
using obj_gs5 = StyleTab<4>;

// The play buttons; exactly one exists, the selected tab's.
class obj_gameStyleParent : public Button {
 public:
  explicit obj_gameStyleParent(int index) : index(index) {}
  const int index;
  void create() override;

 protected:
  void act() override;
};
template <int Index>
class StylePlayButton : public obj_gameStyleParent {
 public:
  StylePlayButton() : obj_gameStyleParent(Index) {}
};
using obj_quickMatchBtn = StylePlayButton<0>;
using obj_tavrinBtn = StylePlayButton<1>;
using obj_straight6Btn = StylePlayButton<2>;
using obj_250Btn = StylePlayButton<3>;
using obj_500btn = StylePlayButton<4>;

// Makes tab `index` the selected one and gives it its play button.
void selectStyleTab(engine::World& world, int index);

class obj_gameStylePanel : public engine::Instance {
 public:
  double mx = 0;
  double swipe_min = kSwipeMin;
  void create() override;
  void heldAnywhere() override;
  void releaseAnywhere() override;
  void draw() override;

 private:
  // A release counts as a swipe only after a press seen on this screen.
  bool pressSeen_ = false;
};

class obj_optionsBtn : public Button {
 public:
  void create() override;

 protected:
  void act() override;
};

void registerStyleSelectRoom(engine::RoomRegistry& rooms);

}  // namespace shell
