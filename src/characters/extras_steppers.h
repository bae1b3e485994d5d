#pragma once
// The glasses and hat steppers of the extras screen: each tap dresses the avatar in the next value that
// the highest rank earned has opened, and after the last open one goes back to none.

#include <string_view>

#include "shell/button.h"

namespace characters {

class avatarCreate;

// Whether a glasses or hat value is open at a highest rank earned.
using ExtraOpen = bool (*)(int value, int maxRankEarned);

// The value after `value` among 0 to `last`: the next one while it is open, otherwise 0 (none).
int nextOpenExtra(int value, int last, ExtraOpen open, int maxRankEarned);

class ExtrasStepper : public shell::Button {
 public:
  int index = 0;  // the value shown

  void create() override;
  void draw() override;

 protected:
  void act() override;

  virtual int last() const = 0;
  virtual ExtraOpen open() const = 0;
  virtual int& worn(avatarCreate& avatar) const = 0;
  virtual std::string_view caption() const = 0;
};

class obj_glasses : public ExtrasStepper {
 protected:
  int last() const override;
  ExtraOpen open() const override;
  int& worn(avatarCreate& avatar) const override;
  std::string_view caption() const override { return "spr_capGlasses"; }
};

class obj_Hat : public ExtrasStepper {
 protected:
  int last() const override;
  ExtraOpen open() const override;
  int& worn(avatarCreate& avatar) const override;
  std::string_view caption() const override { return "spr_capHat"; }
};

}  // namespace characters
