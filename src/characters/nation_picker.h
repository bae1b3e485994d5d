#pragma once
// The nation page of the avatar editor: the flag and country name of the nation in play (`nationality`),
// with an arrow at each edge of the flag that steps through the 55 nations, wrapping round.

#include "characters/page_button.h"

namespace characters {

class obj_nationSelect : public shell::obj_optParents {
 public:
  void create() override;
  void endStep() override;
  void draw() override;
};

class NationArrow : public PageButton {
 public:
  void create() override;

 protected:
  virtual bool atRightEdge() const = 0;
};

// At the flag's right edge: the next nation, 55 followed by 1.
class obj_natPrevSelection : public NationArrow {
 protected:
  bool atRightEdge() const override { return true; }
  void act() override;
};

// At the flag's left edge: the nation before, 1 preceded by 55.
class obj_natNextSelection : public NationArrow {
 protected:
  bool atRightEdge() const override { return false; }
  void act() override;
};

}  // namespace characters
