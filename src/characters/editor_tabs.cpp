/*
 * Runs the press and release cycle that both tabs share. press() sets IsClicked and lights the
 * tab, and then either release() completes the click or releaseAnywhere() takes it back. The two
 * tab classes supply only the page to build and the tab to dim.
 */
#include "characters/editor_tabs.h"

#include "characters/avatar_pages.h"
#include "engine/world.h"
#include "shell/button.h"
#include "shell/sound_effects.h"

namespace characters {
namespace {

template <class Tab>
void dim(engine::World& world) {
  world.forEach<Tab>([](Tab& tab) { tab.image_index = 0; });
}

}  // namespace

void EditorTab::create() {
  sprite_index = picture();
  image_speed = 0;
  image_index = startsHighlighted() ? 1 : 0;
  IsClicked = 0;
}

void EditorTab::press() {
  if (!shell::pressAllowed(world(), {})) return;
  shell::script_btnClick(world());
  // Kept before the frame is overwritten, as the tab may already have been lit.
  frameBeforePress_ = static_cast<int>(image_index);
  image_index = 1;
  IsClicked = 1;
}

void EditorTab::release() {
  // While events are paused IsClicked stays 1, so releaseAnywhere() can still restore the old
  // frame.
  if (IsClicked != 1 || world().globals.pauseEvents != 0) return;
  IsClicked = 0;
  dimOtherTab();
  if (world().room() == "avatar_select") buildPage();
}

void EditorTab::releaseAnywhere() {
  if (IsClicked != 1) return;
  IsClicked = 0;
  image_index = frameBeforePress_;
}

void obj_avaBtn::buildPage() { script_avatarOption1(world()); }
void obj_avaBtn::dimOtherTab() { dim<obj_countryBtn>(world()); }
void obj_countryBtn::buildPage() { script_avatarOption2(world()); }
void obj_countryBtn::dimOtherTab() { dim<obj_avaBtn>(world()); }

}  // namespace characters
