#pragma once
// The ranking screen's controller: it loads the character of the slot `charCreate`, draws the header,
// the highest rank earned and the page whose tab is lit, turns the pages by a swipe, and puts up the
// delete button of that slot.

#include "characters/char_loader.h"
#include "characters/ranking_pages.h"
#include "engine/instance.h"

namespace characters {

class obj_rankControl : public engine::Instance, public LoadedCopies {
 public:
  double mx = 0;  // x of the last press anywhere
  const double swipe_min = 100;

  void create() override;
  void pressAnywhere() override;
  void releaseAnywhere() override;
  void draw() override;

  // The backdrop the screen lays itself out on; the room when there is none.
  PageFrame frame() const;

 private:
  // A release counts only after a press on this screen: one held across the change of screen has no x
  // here to measure from.
  bool pressSeen_ = false;
};

}  // namespace characters
