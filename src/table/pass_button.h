#pragma once
// The human's pass: refused while a tile in hand fits either open end, and sparkling while the human
// has nothing to play. Single play ends the pass 60 frames later with the turn step; online the pass
// goes to the server.

#include "shell/button.h"

namespace table {

// The ellipse and explosion effects that sparkle around the button.
inline constexpr engine::Colour kSparkleRing{0, 255, 255};
inline constexpr engine::Colour kSparkleBurst{30, 114, 138};
inline constexpr int kSparkleRingFrames = 15, kSparkleBurstFrames = 10;

class obj_passBtn : public shell::Button {
 public:
  obj_passBtn() : shell::Button({.lock = true, .transition = false, .click = true, .armed = true}) {}

  int passCheck_ = 0;  // 1 from an accepted press until the pass has been carried out
  int ringWait = 0, burstWait = 0;  // frames until the next sparkle of each kind may show

  void create() override;
  void endStep() override;
  void press() override;
  void release() override;
  void alarm(int timer) override;

 protected:
  void act() override;

 private:
  bool mayPass();
  void sparkle();
};

}  // namespace table
