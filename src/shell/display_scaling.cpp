/*
 * Chooses the view width and frame size for the display. Phones and tablets get a frame in the
 * display's proportions, widened views only where mobileFit says so, while desktops always get the
 * fixed design size.
 */
#include "shell/display_scaling.h"

#include <algorithm>
#include <cmath>

#include "engine/platform.h"
#include "engine/world.h"

namespace shell {
namespace {

using common::PlatformKind;

constexpr int kFourByThreeWidth = 853;  // 640 times 4/3, rounded down

void applyWide(engine::World& world) {
  engine::RoomSetup& setup = world.roomSetup();
  // A room without views keeps its setup, though the callers still resize the frame.
  if (!setup.viewsEnabled) return;
  setup.views[0].x = 0;
  setup.views[0].width = kDesignWidth;
  for (engine::View& view : setup.views) view.portWidth = kDesignWidth;
}

}  // namespace

DisplayFit mobileFit(int w, int h) {
  // A height of 0 would divide by zero, so the aspect falls back to 1.
  const double aspect = h > 0 ? static_cast<double>(w) / h : 1.0;
  const int frameHeight = std::min(kDesignHeight, h);
  const int frameWidth = static_cast<int>(frameHeight * aspect);
  const double designWidthAtAspect = kDesignHeight * aspect;
  bool wide = false;
  if (w < kPhoneBaseWidth && h <= kDesignHeight) {
    wide = designWidthAtAspect >= kDesignWidth;
  } else if (w > kPhoneBaseWidth && h <= kDesignHeight) {
    wide = designWidthAtAspect >= kDesignWidth || w >= kDesignWidth;
  } else if (w > kPhoneBaseWidth && h > kDesignHeight) {
    // A display of 1280 by 800 gives a frame of 1024 by 640 and is wide. At 2048 by 1536 the width
    // at that aspect is 853, so it is not. A width of exactly kPhoneBaseWidth matches no branch
    // and stays narrow.
    wide = static_cast<int>(std::floor(designWidthAtAspect)) != kFourByThreeWidth && w >= kDesignWidth;
  }
  return {wide, frameWidth, frameHeight};
}

void scr_MobileResize(engine::World& world) {
  const engine::Platform& platform = world.platform();
  const DisplayFit fit = mobileFit(platform.displayWidth(), platform.displayHeight());
  if (fit.wide) applyWide(world);
  world.renderer().resizeFrame(fit.frameWidth, fit.frameHeight);
}

void scr_NonMobileResize(engine::World& world) {
  applyWide(world);
  world.renderer().resizeFrame(kDesignWidth, kDesignHeight);
}

void fitToDisplay(engine::World& world) {
  switch (world.platformKind()) {
    case PlatformKind::Ios:
    case PlatformKind::Android:
    case PlatformKind::WindowsPhone:
    case PlatformKind::Tizen: scr_MobileResize(world); break;
    case PlatformKind::Windows:
    case PlatformKind::MacOs:
    case PlatformKind::Windows8:
    case PlatformKind::Linux: scr_NonMobileResize(world); break;
  }
}

}  // namespace shell
