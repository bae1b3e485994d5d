/*
 * Chooses the pictures for the table location, the tile set and its rank badge, showing a lock
 * where the earned rank is too low. Each picture works out who is looking, which value to show and
 * which rank to judge it by, then asks a plain function for sprite and frame. This is repeated at
 * the end of a step, so a changed option needs no notice to the pictures.
 */
#include "shell/options_pictures.h"

#include <array>

#include <limits>

#include "common/unlock_table.h"
#include "engine/world.h"
#include "shell/extensions.h"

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

enum class Viewer { SinglePlay, OnlineHost, OnlineGuest };

Viewer viewer(engine::World& world) {
  if (world.globals.gameType != static_cast<int>(common::GameType::Online)) return Viewer::SinglePlay;
  // With no hostsOnlineRoom set, an online player is treated as a guest.
  const bool host = extensions().hostsOnlineRoom && extensions().hostsOnlineRoom(world);
  return host ? Viewer::OnlineHost : Viewer::OnlineGuest;
}

// The rank the locks are judged by: a guest is shown the room's choice as it is.
int lockRank(engine::World& world, Viewer who) {
  // The highest int stands for a rank that meets any minimum.
  return who == Viewer::OnlineGuest ? std::numeric_limits<int>::max() : world.globals.maxRankEarned;
}

// The tile set and location the pictures show.
int shownTileSet(engine::World& world, Viewer who) {
  // A host's choice is kept in the picture's own index rather than in globals. Reading it from
  // object159 keeps the badge in step with the picture.
  if (who != Viewer::OnlineHost) return world.globals.tileSet;
  const object159* picture = world.findFirst<object159>();
  return picture ? picture->index : world.globals.tileSet;
}

}  // namespace

PictureFrame locationPicture(int location, int maxRankEarned) {
  // Brought into range before the cast and the array lookups: 0 or 9 shows location 1.
  const int shown = inRange(location, kLocationThumbs.size()) ? location : 1;
  // Locations 1 and 2 must be open at every rank, since the lock table starts at 3. A locked
  // location 4 reads entry 4 - 3 = 1, which is frame 2.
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
  // A locked set 5 gives 5 - 3 + 1 = frame 3; frame 0 is kept for open sets.
  return {"spr_tileUnlockNum", shown - kFirstLockableSet + 1};
}

// The lock is recognised by sprite name, so these names must match the ones returned by
// tileSetPicture and locationPicture.
bool showsLock(const object159& picture) { return picture.sprite_index == "spr_unlockDomino"; }
bool showsLock(const obj_map& picture) { return picture.sprite_index == "spr_unlock12"; }

// Runs the step's work at once, so the picture is right before its first step ends.
void obj_map::create() { endStep(); }

void obj_map::endStep() {
  const Viewer who = viewer(world());
  const int shown = who == Viewer::OnlineHost ? index : world().globals.location;
  showPicture(*this, locationPicture(shown, lockRank(world(), who)));
}

void object159::create() { endStep(); }

void object159::endStep() {
  const Viewer who = viewer(world());
  showPicture(*this, tileSetPicture(shownTileSet(world(), who), lockRank(world(), who)));
}

void obj_tileUnlockNum::create() {
  depth = -1;  // over the picture
  endStep();
}

void obj_tileUnlockNum::endStep() {
  const Viewer who = viewer(world());
  showPicture(*this, tileSetBadge(shownTileSet(world(), who), lockRank(world(), who)));
}

}  // namespace shell
