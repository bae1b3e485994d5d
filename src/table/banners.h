#pragma once
// What the table says in its upper left corner: whose turn it is or how the game ended (the caption
// box), short event banners that also lead on to the continue button, the online "Next Game" banner
// and the online toast. None is drawn while the magnified view is on; their timers run meanwhile.

#include <string>

#include "engine/instance.h"
#include "engine/world.h"

namespace table {

inline constexpr int kKeyBannerFrames = 60;
inline constexpr int kOutcomeBannerFrames = 120;
inline constexpr int kToastFrames = 3 * common::kFrameRate;

class obj_turnMsg : public engine::Instance {
 public:
  void create() override;
  void draw() override;

 private:
  std::string turnCaption();
  void fillGameEndCaption();
};

// "Key!", the set and target outcomes, "Pose Pass!", "Love Broken!". Its creator sets `strMsg` and
// arms timer 0.
class obj_loveStatus : public engine::Instance {
 public:
  std::string strMsg;

  void create() override;
  void alarm(int timer) override;
  void draw() override;

 private:
  void afterKey();
  void showContinue();
};

class oMplayNextGameMsg : public engine::Instance {
 public:
  void create() override;
  void draw() override;
};

class oMPlayNotification : public engine::Instance {
 public:
  std::string strMsg;

  void create() override;
  void alarm(int timer) override;
  void draw() override;
};

// The animated turn icon of the controls tutorial.
class oTurnIcon : public engine::Instance {
 public:
  void create() override;
};

// A banner with `caption` that goes after `frames` (and leads on as its caption says).
obj_loveStatus& showBanner(engine::World& world, const std::string& caption, int frames);
// Every new banner, the continue button and a new toast close an open toast a frame later.
void closeToast(engine::World& world);
// A toast with `message`, unless a banner or the continue button holds the corner; false when none
// was shown.
bool showToast(engine::World& world, const std::string& message);
// The outcome banner of the game just ended ("Set Won!", "500 Lost!"), empty when the game decided
// nothing.
std::string outcomeCaption(engine::World& world);

}  // namespace table
