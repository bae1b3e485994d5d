#pragma once
// The three figures seated at the tutorial's mock table. They look and blink like the table's computer
// seats but are no seats: they take no taps, and their timers serve the tutorial's script. The
// right-hand one, oControlsP2, also runs the part of the script that explains the turn display and the
// stats bubble.

#include <string>

#include "characters/avatar_look.h"
#include "engine/instance.h"

namespace table {

class ControlsFigure : public engine::Instance, public characters::AvatarTints {
 public:
  characters::AvatarLook look;
  bool eyesShut = false;

  void create() override;
  void alarm(int timer) override;
  void draw() override;

  // A timer of its own, so the blink keeps its rhythm whatever the script does.
  static constexpr int kBlinkTimer = 6;

 protected:
  void drawAvatar();

 private:
  void armBlinkWait();
};

class oControlsP1 : public ControlsFigure {};
class oControlsP3 : public ControlsFigure {};

class oControlsP2 : public ControlsFigure {
 public:
  std::string text;  // its caption
  std::string str;   // the second line of its stats bubble
  int show_stats = 0;

  void alarm(int timer) override;
  void draw() override;

 private:
  bool bubbleStep_ = false;  // timer 1 has shown the bubble and will hide it next
  void drawStatsBubble();
};

}  // namespace table
