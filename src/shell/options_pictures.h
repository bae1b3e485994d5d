#pragma once
// The pictures of the table location and of the tile set on the option pages: the choice itself, or
// the lock of a choice the player's highest rank has not opened yet.

#include <string_view>

#include "shell/option_pages.h"

namespace shell {

struct PictureFrame {
  std::string_view sprite;
  int frame = 0;
  bool operator==(const PictureFrame&) const = default;
};

// The thumbnail of `location` (1 to 4), or its lock while `maxRankEarned` has not opened it.
PictureFrame locationPicture(int location, int maxRankEarned);
// The picture of tile set `tileSet` (1 to 6), or the padlock while it is locked.
PictureFrame tileSetPicture(int tileSet, int maxRankEarned);
// The rank badge drawn over the tile-set picture: frame 0 (empty) for an open set.
PictureFrame tileSetBadge(int tileSet, int maxRankEarned);

// In single play the pictures show the global choice with its locks. In an online waiting room the host
// sees its own choice (`index`, 1 at creation) with its locks, and a guest the room's choice, never
// locked: the room's host has opened it.

// The location picture.
class obj_map : public obj_optParents {
 public:
  int index = 1;
  void create() override;
  void endStep() override;
};

// The tile-set picture and the rank badge over it.
class object159 : public obj_optParents {
 public:
  int index = 1;
  void create() override;
  void endStep() override;
};
// True while the tile-set picture shows the padlock, the location picture its lock.
bool showsLock(const object159& picture);
bool showsLock(const obj_map& picture);

class obj_tileUnlockNum : public obj_optParents {
 public:
  void create() override;
  void endStep() override;
};

}  // namespace shell
