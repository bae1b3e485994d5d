/*
 * Scrolls the credits up the screen and leaves for LandingRoom, and also runs a firework effect.
 * The credits object moves its text in step until most of it has passed the top, then fades the
 * music and lets an alarm leave the room, or leaves at once when music is off. The firework drives
 * its own particle system with three alarms.
 */
#include "shell/credits.h"

#include <algorithm>

#include "common/settings.h"
#include "common/types.h"
#include "engine/fonts.h"
#include "engine/world.h"
#include "shell/music.h"
#include "shell/transition.h"

namespace shell {
namespace {

constexpr int kLineHeight = 30;
constexpr double kCreditsScale = 23.0 / engine::fonts::baseSize(engine::fonts::kBody);

engine::ParticleKind smokeKind() {
  engine::ParticleKind k;
  k.sprite = "spr_particleCloud";
  k.sizeMin = 0.05, k.sizeMax = 0.2, k.sizeGrowth = 0.02;
  k.colourFrom = {192, 192, 192}, k.colourTo = {58, 58, 58};
  k.alphaFrom = 1, k.alphaTo = 0;
  k.lifeMin = 5, k.lifeMax = 30;
  k.gravity = 0.3, k.gravityDirection = 90;
  return k;
}

const engine::ParticleKind& smoke() {
  static const engine::ParticleKind kind = smokeKind();
  return kind;
}

engine::ParticleKind sparkKind() {
  engine::ParticleKind k;
  k.sprite = "spr_particleFlare";
  k.sizeMin = 0.1, k.sizeMax = 0.5, k.sizeGrowth = 0.01;
  k.colourFrom = {255, 128, 128}, k.colourTo = {255, 255, 128};
  k.colourMix = true;
  k.alphaFrom = 1, k.alphaTo = 0;
  k.lifeMin = 15, k.lifeMax = 30;
  k.speedMin = k.speedMax = 10, k.speedChange = -1;
  k.directionMin = 0, k.directionMax = 359;
  // The kind keeps a pointer to the smoke kind, which stays valid because smoke() returns a
  // function-local static.
  k.onDeath = &smoke();
  return k;
}

const engine::ParticleKind& spark() {
  static const engine::ParticleKind kind = sparkKind();
  return kind;
}

}  // namespace

std::string creditsText() {
  std::string text = common::settings::kCreditsText;
  while (!text.empty() && text.back() == '\n') text.pop_back();
  // Lines are parted by '#' from here on, which textHeight and draw rely on. "A\nB\n\n" becomes
  // "A#B", so trailing blank lines add no height.
  std::replace(text.begin(), text.end(), '\n', '#');
  return text;
}

void obj_creditsInfo::create() {
  script_StopMusic(world());
  script_ResultsMusic(world());
  text = creditsText();
  const engine::RoomSetup& room = world().roomSetup();
  x = room.width / 2.0;
  y = room.height + 25;
}

double obj_creditsInfo::textHeight() const {
  // One more line than there are separators: "A#B" gives 30 * 2 = 60.
  return kLineHeight * (1 + static_cast<double>(std::count(text.begin(), text.end(), '#')));
}

void obj_creditsInfo::step() {
  y -= 1;
  // y is the top of the text. Forty lines are 1200 high, so the ending starts once y falls below
  // -1080. The ending flag keeps later steps from starting the fade and the alarm again.
  if (ending || y >= -0.9 * textHeight()) return;
  ending = true;
  if (world().globals.playMusic == 1) {
    script_FadeMusic(world());
    setAlarm(0, 5 * common::kFrameRate);
  } else {
    goToRoomPlain(world(), common::RoomNumber::LandingRoom);
  }
}

void obj_creditsInfo::alarm(int timer) {
  if (timer == 0) leave();
}

void obj_creditsInfo::pressAnywhere() {
  // A press during the fade is ignored, as the alarm will already leave the room.
  if (!ending) leave();
}

void obj_creditsInfo::leave() {
  script_StopMusic(world());
  goToRoomPlain(world(), common::RoomNumber::LandingRoom);
}

void obj_creditsInfo::draw() {
  // One line at a time, so each keeps the credits' fixed line height whatever the font's own spacing.
  std::size_t start = 0;
  double lineY = y;
  // Allowing start to equal the size handles a text without '#' and an empty last line; the next
  // start is then size + 1, which ends the loop.
  while (start <= text.size()) {
    const std::size_t end = std::min(text.find('#', start), text.size());
    const std::string line = text.substr(start, end - start);
    // Empty and off-screen lines are not drawn but still advance lineY, so the spacing holds.
    if (!line.empty() && lineY > -kLineHeight && lineY < world().roomSetup().height + kLineHeight) {
      engine::TextDraw d;
      d.font = engine::fonts::kBody;
      d.text = line;
      d.x = x, d.y = lineY;
      d.halign = engine::HAlign::Centre;
      d.scale = kCreditsScale;
      world().renderer().drawText(d);
    }
    lineY += kLineHeight;
    start = end + 1;
  }
}

void obj_DnD_Firework::create() {
  speed = 0;
  // Only the id is kept, and each use looks it up again, so a system that is already gone gives
  // null instead of a dangling pointer.
  system_ = world().instance_create<engine::ParticleSystem>(x, y).id;
  setAlarm(0, 1);
  setAlarm(1, 3 * common::kFrameRate);
}

void obj_DnD_Firework::alarm(int timer) {
  auto* system = static_cast<engine::ParticleSystem*>(world().find(system_));
  switch (timer) {
    case 0:
      if (system) system->burst(spark(), x, y, 5, 5, 50);
      // Alarm 0 sets itself again for a burst every fifth of a second, until alarm 1 clears it
      // after three seconds.
      setAlarm(0, common::kFrameRate / 5);
      break;
    case 1:
      setAlarm(0, 0);
      // Two more seconds let the last particles fade, since destroying the firework takes its
      // particle system with it.
      setAlarm(2, 2 * common::kFrameRate);
      break;
    case 2:
      instance_destroy();
      break;
  }
}

void obj_DnD_Firework::destroy() {
  if (engine::Instance* system = world().find(system_)) system->instance_destroy();
}

}  // namespace shell
