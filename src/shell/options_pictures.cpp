#include "shell/options_pictures.h"

#include <array>

#include "common/unlock_table.h"
#include "engine/world.h"

namespace shell {
namespace {

using common::TableLocation;
using common::TileSet;

constexpr std::array<std::string_view, 4> kLocationThumbs{"sprite219", "sprite326", "sprite418", "sprite417"};
constexpr std::array<std::string_view, 6> kSetPictures{"sprite204", "sprite203", "sprite250",
                                                       "sprite357", "sprite366", "sprite251"};
// The lock picture's frame of each lockable location (3 and 4).
constexpr int kLocationLockFrame[] = {0, 2};
constexpr int kFirstLockableLocation = 3;
// The badge's frames 1 to 4 name the ranks of tile sets 3 to 6.
constexpr int kFirstLockableSet = 3;

bool inRange(int value, std::size_t count) { return value >= 1 && value <= static_cast<int>(count); }

void showPicture(engine::Instance& i, const PictureFrame& picture) {
  i.sprite_index = picture.sprite;
  i.image_index = picture.frame;
}

}  // namespace

PictureFrame locationPicture(int location, int maxRankEarned) {
  const int shown = inRange(location, kLocationThumbs.size()) ? location : 1;
  if (!common::locationOpen(static_cast<TableLocation>(shown), maxRankEarned))
    return {"spr_unlock12", kLocationLockFrame[shown - kFirstLockableLocation]};
  return {kLocationThumbs[shown - 1], 0};
}

PictureFrame tileSetPicture(int tileSet, int maxRankEarned) {
  const int shown = inRange(tileSet, kSetPictures.size()) ? tileSet : 1;
  if (!common::tileSetOpen(static_cast<TileSet>(shown), maxRankEarned)) return {"spr_unlockDomino", 0};
  return {kSetPictures[shown - 1], 0};
}

PictureFrame tileSetBadge(int tileSet, int maxRankEarned) {
  const int shown = inRange(tileSet, kSetPictures.size()) ? tileSet : 1;
  if (common::tileSetOpen(static_cast<TileSet>(shown), maxRankEarned)) return {"spr_tileUnlockNum", 0};
  return {"spr_tileUnlockNum", shown - kFirstLockableSet + 1};
}

void obj_map::create() { endStep(); }

void obj_map::endStep() {
  const common::GlobalState& g = world().globals;
  showPicture(*this, locationPicture(g.location, g.maxRankEarned));
}

void object159::create() { endStep(); }

void object159::endStep() {
  const common::GlobalState& g = world().globals;
  showPicture(*this, tileSetPicture(g.tileSet, g.maxRankEarned));
}

void obj_tileUnlockNum::create() {
  depth = -1;  // over the picture
  endStep();
}

void obj_tileUnlockNum::endStep() {
  const common::GlobalState& g = world().globals;
  showPicture(*this, tileSetBadge(g.tileSet, g.maxRankEarned));
}

}  // namespace shell
