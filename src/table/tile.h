#pragma once
// The 28 tiles of the double-six set, one class a tile under `obj_d_parent`, and the hand-slot
// placeholder `obj_dMask`. Positions are tile centres; at angle 0 the `top_num` half is uppermost.

#include <string>

#include "engine/instance.h"
#include "engine/world.h"
#include "rules/move.h"
#include "rules/tiles.h"
#include "table/deal.h"

namespace table {

inline constexpr double kHandScale = 0.9;
inline constexpr double kBoardScale = 0.38;
inline constexpr double kMagnifiedDragScale = 0.5;
// While magnified, a dragged tile shrinks once it is lifted clear of the hand row: 15 pixels above the top
// edge of a tile at rest (half a 100-high tile at hand size is 45).
inline constexpr double kMagnifiedDragLine = kHandRowY - 60;
inline constexpr int kTileDepth = 0;
inline constexpr int kTileFrontDepth = -50;  // dragged and gliding tiles, in front of the others
inline constexpr engine::Colour kSwapTint{128, 128, 0};
inline constexpr int kFaceDown = 0, kFaceUp = 1;

// The two open ends of the line of play: 0 top, 1 bottom.
using End = rules::End;

// The face sprite of a tile in the family of `tileSet` (1 to 6; anything else reads as set 1).
std::string tileSprite(int tileSet, int number);

class obj_d_parent : public engine::Instance {
 public:
  int number = -1;
  int top_num = 9, bottom_num = 9;  // 9 matches no open end
  int played = 0;
  int playerHand = 0;
  int pressed = 0;
  double xoffs = 0, yoffs = 0;
  int double_ = 0;  // 1 once laid as a double, crosswise
  int colorBlend = 0;
  int dummyDom = 0;
  double homeX = 0, homeY = 0;  // the hand slot a drag that lays nothing returns to

  void create() override;
  void press() override;
  void endStep() override;
  void release() override;
  void releaseAnywhere() override;

  void goHome();
  bool isPlaceholder() const { return dummyDom == 1; }
  bool inFront() const { return depth == kTileFrontDepth; }
  void setScale(double scale) { image_xscale = image_yscale = scale; }

 private:
  void markAsSwapTarget();
  void releaseSwapMark();
  void touchTarget(End end);
  void layFreeLead(const engine::Instance& target);
  void layAt(End end);
  void leaveHand();
};

// Tile `Number`; its class is named `obj_<Number>` below.
template <int Number>
class obj_tile : public obj_d_parent {
 public:
  void create() override {
    obj_d_parent::create();
    top_num = rules::halvesOf(Number).top;
    bottom_num = rules::halvesOf(Number).bottom;
    number = Number;
    sprite_index = tileSprite(world().globals.tileSet, Number);
  }
};

using obj_0 = obj_tile<0>;
using obj_1 = obj_tile<1>;
using obj_2 = obj_tile<2>;
using obj_3 = obj_tile<3>;
using obj_4 = obj_tile<4>;
using obj_5 = obj_tile<5>;
using obj_6 = obj_tile<6>;
using obj_7 = obj_tile<7>;
using obj_8 = obj_tile<8>;
using obj_9 = obj_tile<9>;
using obj_10 = obj_tile<10>;
using obj_11 = obj_tile<11>;
using obj_12 = obj_tile<12>;
using obj_13 = obj_tile<13>;
using obj_14 = obj_tile<14>;
using obj_15 = obj_tile<15>;
using obj_16 = obj_tile<16>;
using obj_17 = obj_tile<17>;
using obj_18 = obj_tile<18>;
using obj_19 = obj_tile<19>;
using obj_20 = obj_tile<20>;
using obj_21 = obj_tile<21>;
using obj_22 = obj_tile<22>;
using obj_23 = obj_tile<23>;
using obj_24 = obj_tile<24>;
using obj_25 = obj_tile<25>;
using obj_26 = obj_tile<26>;
using obj_27 = obj_tile<27>;

class obj_dMask : public obj_d_parent {
 public:
  void create() override;
};


// Creates the object of tile `number` (0 to 27) at (x, y).
obj_d_parent& createTile(engine::World& world, int number, double x, double y);

// Turns the tile under the pointer end for end (0 and 180 degrees) when it is an unplayed tile of the
// human's hand; the halves stay as they are, so only the look of the hand changes.
void script_flipDomino(engine::World& world, engine::InstanceId tileUnderPointer);

// The tile object with that id, or null.
obj_d_parent* tileById(engine::World& world, engine::InstanceId id);

}  // namespace table
