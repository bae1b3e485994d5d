#pragma once
// A button that is also an item of a swappable page (the editor's selectors and nation arrows): the
// game's one button idiom, on the page-item parent instead of the plain object.

#include "shell/option_pages.h"

namespace characters {

class PageButton : public shell::obj_optParents {
 public:
  int IsClicked = 0;

  void press() override;
  void releaseAnywhere() override;
  void release() override;

 protected:
  virtual void act() = 0;
};

}  // namespace characters
