#pragma once
// The four paths of the controls tutorial. Each is a list of offsets from where its piece stands when
// it sets off, and a speed in pixels a frame.

#include <utility>
#include <vector>

namespace engine {
class Instance;
}

namespace table {

struct ControlsPath {
  std::vector<std::pair<double, double>> offsets;  // the first is (0, 0)
  double speed;
};

// The double six, from its holder on the left to the centre spot.
const ControlsPath& DoubleSixLeadPath();
// The dragged hand tile, out to the bottom end target; and back again to its starting place.
const ControlsPath& HandTilePlayPath();
const ControlsPath& path_playDominoReverse();
// The second pointer, up onto the right-hand figure's face.
const ControlsPath& AvatarTapPath();

// Sets `piece` off along `path` from where it stands; its path-end handler runs on arrival.
void followFromHere(engine::Instance& piece, const ControlsPath& path);

// The frames a piece takes to travel the whole path.
int pathFrames(const ControlsPath& path);

}  // namespace table
