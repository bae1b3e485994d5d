/*
 * Draws the hint line and runs its cycle through two alarms and the step handler. kStartFade sets
 * `fading`, step() lowers `alpha` to zero and arms kNextHint, and that alarm swaps the text and
 * arms kStartFade again. The cycle starts only once an avatar exists.
 */
#include "characters/slot_hint.h"

#include "characters/avatar_create.h"
#include "characters/screen_fonts.h"
#include "common/types.h"
#include "engine/world.h"

namespace characters {
namespace {

constexpr int kShowFrames = 2 * common::kFrameRate;
constexpr int kOnlineFirstFade = common::kFrameRate;
constexpr double kFadePerFrame = 0.01;
enum Timer { kNextHint = 0, kStartFade = 1 };

}  // namespace

void object314::create() {
  // Windows 8 and Linux take the pointer's words too; only the touch devices are tapped.
  if (!common::isPhone(world().platformKind()))
    hints = {"Click an avatar to start playing", "Click on a domino to view stats", "Click a slot to create a character"};
  else
    hints = {"Tap an avatar to start playing", "Tap a domino to view stats", "Tap a slot to create a character"};
  alpha = 1;
  shown = 0;
  fading = false;
  // Offline this works only because the room builder places the panels, and so their avatars,
  // first.
  if (world().exists<avatarCreate>()) setAlarm(kStartFade, kShowFrames);
}

void object314::step() {
  engine::World& w = world();
  // Online the avatars arrive with the server's slot list, after this line exists.
  if (w.globals.gameType == static_cast<int>(common::GameType::Online) && !avatarArmed_ && w.exists<avatarCreate>()) {
    avatarArmed_ = true;
    setAlarm(kStartFade, kOnlineFirstFade);
  }
  if (!fading || alpha <= 0) return;
  alpha -= kFadePerFrame;
  // Repeated subtraction of 0.01 may miss zero by a rounding error. After 99 frames alpha is about
  // 0.01, above the 0.005 limit; after 100 it is about 0 and is set to exactly 0.
  if (alpha <= kFadePerFrame / 2) {
    alpha = 0;
    if (w.exists<avatarCreate>()) setAlarm(kNextHint, 1);
  }
}

void object314::alarm(int timer) {
  if (timer == kStartFade) {
    fading = true;
  } else if (timer == kNextHint) {
    alpha = 1;
    shown = 1 - shown;
    fading = false;
    setAlarm(kStartFade, kShowFrames);
  }
}

void object314::draw() {
  const bool anyCharacter = world().exists<avatarCreate>();
  engine::TextDraw d = centredText(kHintLettering, anyCharacter ? hints[shown] : hints[2], x, y, engine::kWhite);
  d.alpha = anyCharacter ? alpha : 1;
  world().renderer().drawText(d);
}

}  // namespace characters
