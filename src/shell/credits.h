#pragma once
// The rolling credits, and the firework that celebrates on the screens that place it.

#include <string>

#include "engine/instance.h"
#include "engine/particles.h"

namespace shell {

class obj_creditsInfo : public engine::Instance {
 public:
  std::string text;  // "#" breaks lines
  bool ending = false;
  void create() override;
  void step() override;
  void alarm(int timer) override;
  void pressAnywhere() override;
  void draw() override;
  double textHeight() const;

 private:
  void leave();
};

// The credits as one text with "#" line breaks.
std::string creditsText();

class obj_DnD_Firework : public engine::Instance {
 public:
  void create() override;
  void alarm(int timer) override;
  void destroy() override;

 private:
  engine::InstanceId system_ = engine::kNoone;
};

}  // namespace shell
