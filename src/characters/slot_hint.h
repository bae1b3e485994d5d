#pragma once
// The hint line under the slots: with no character yet it asks for one; otherwise it takes turns between
// how to play and how to see the stats, each shown for two seconds, then faded out over 100 frames.

#include <array>
#include <string>

#include "engine/instance.h"

namespace characters {

class object314 : public engine::Instance {
 public:
  // Start playing, view the stats, create a character: tap or click by the kind of device.
  std::array<std::string, 3> hints;
  int shown = 0;  // 0 or 1, which of the first two hints
  double alpha = 1;
  bool fading = false;

  void create() override;
  void step() override;
  void alarm(int timer) override;
  void draw() override;

 private:
  bool avatarArmed_ = false;  // online: the first avatar arrived and armed the first fade
};

}  // namespace characters
