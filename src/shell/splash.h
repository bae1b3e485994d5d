#pragma once
// The maker's splash of the first room: it holds for two seconds, then fades out to the title.

#include "engine/instance.h"

namespace shell {

class oCompanySplash : public engine::Instance {
 public:
  static constexpr double kFadeStep = 0.05;
  bool fading = false;

  void create() override;
  void alarm(int timer) override;
  void step() override;
};

}  // namespace shell
