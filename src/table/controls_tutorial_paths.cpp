/*
 * Keeps the tutorial's paths as function-local statics, built on first use and handed out by
 * reference. A path becomes absolute points when its piece sets off, so moving the piece's
 * starting place moves the whole route.
 */
#include "table/controls_tutorial_paths.h"

#include <cmath>

#include "engine/instance.h"

namespace table {

const ControlsPath& DoubleSixLeadPath() {
  static const ControlsPath path{{{0, 0}, {170, 10}, {377, 90}}, 4};
  return path;
}

const ControlsPath& HandTilePlayPath() {
  static const ControlsPath path{{{0, 0}, {12, -70}, {37, -131}}, 4};
  return path;
}

// Ends at the exact negation of HandTilePlayPath's last offset, (37, -131) against (-37, 131);
// change one without the other and the tile misses its starting place.
const ControlsPath& path_playDominoReverse() {
  static const ControlsPath path{{{0, 0}, {-25, 61}, {-37, 131}}, 4};
  return path;
}

const ControlsPath& AvatarTapPath() {
  static const ControlsPath path{{{0, 0}, {-4, -30}, {-6, -56}}, 2};
  return path;
}

void followFromHere(engine::Instance& piece, const ControlsPath& path) {
  std::vector<std::pair<double, double>> points;
  points.reserve(path.offsets.size());
  for (const auto& [dx, dy] : path.offsets) points.emplace_back(piece.x + dx, piece.y + dy);
  piece.path_start(std::move(points), path.speed);
}

int pathFrames(const ControlsPath& path) {
  double length = 0;
  for (std::size_t k = 1; k < path.offsets.size(); ++k)
    length += std::hypot(path.offsets[k].first - path.offsets[k - 1].first,
                         path.offsets[k].second - path.offsets[k - 1].second);
  // Rounded up to whole frames: AvatarTapPath is about 56.3 pixels long, 28.2 frames at speed 2,
  // so 29.
  return static_cast<int>(std::ceil(length / path.speed));
}

}  // namespace table
