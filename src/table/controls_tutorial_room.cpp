#include "engine/world.h"
#include "shell/magnified_view.h"
#include "shell/texture_setup.h"
#include "table/banners.h"
#include "table/controls_tutorial.h"
#include "table/controls_tutorial_figures.h"
#include "table/controls_tutorial_pieces.h"
#include "table/start_game.h"

namespace table {
namespace {

// The mock table follows the match table: figures left, top and right, the turn box top right, the
// centre spot, and the hand along the bottom.
struct Spot {
  double x, y;
};
constexpr Spot kLeftFigure{70, 200}, kTopFigure{330, 60}, kRightFigure{925, 200};
constexpr Spot kTurnBox{560, 12};
constexpr Spot kTitleCard{252, 130};
constexpr Spot kDoubleSixStart{130, 290};
constexpr Spot kTopTarget{507, 335}, kBottomTarget{507, 445};
constexpr Spot kHandTile{470, 576}, kOtherHandTile{530, 576};
constexpr Spot kTapStart{933, 290};
constexpr Spot kOptionButton{20, 12};
constexpr Spot kArrowTip{600, 64};
constexpr Spot kTurnIcon{835, 205};
constexpr double kArrowTurn = 90;  // its picture points down and right; the turn box lies up and right
constexpr double kTileStep = 20;
constexpr int kOtherHandTiles = 5;

void buildControlsRoom(engine::RoomBuilder& room) {
  engine::RoomSetup& setup = room.setup();
  setup.backgrounds.push_back({tablePicture(1)});
  shell::addMagnifiedView(setup);
  room.place<shell::obj_textureSetup>(0, 0);
  for (int k = 0; k < kOtherHandTiles; ++k) {
    room.place<oControlsDomino1>(30 + k * kTileStep, 290);
    room.place<oControlsDomino1>(885 + k * kTileStep, 300);
    room.place<oControlsDomino1>(420 + k * kTileStep, 60);
  }
  room.place<oControlsP1>(kLeftFigure.x, kLeftFigure.y);
  room.place<oControlsP3>(kTopFigure.x, kTopFigure.y);
  room.place<oControlsP2>(kRightFigure.x, kRightFigure.y);
  room.place<oControlsTurnMsg>(kTurnBox.x, kTurnBox.y);
  room.place<oControlsOption>(kOptionButton.x, kOptionButton.y);
  room.place<oControlsEndTarget>(kTopTarget.x, kTopTarget.y);
  room.place<oControlsEndTarget>(kBottomTarget.x, kBottomTarget.y);
  room.place<oControlsDouble6>(kDoubleSixStart.x, kDoubleSixStart.y);
  room.place<oControlsDomHand1>(kHandTile.x, kHandTile.y);
  room.place<oControlsDomHand2>(kOtherHandTile.x, kOtherHandTile.y);
  room.place<oControlsFinger>(kHandTile.x, kHandTile.y);
  room.place<oControlsFinger2>(kTapStart.x, kTapStart.y);
  room.place<oControlsArrow>(kArrowTip.x, kArrowTip.y).image_angle = kArrowTurn;
  room.place<object299>(kTurnIcon.x, kTurnIcon.y);
  room.place<oTurnIcon>(kTurnIcon.x, kTurnIcon.y).visible = false;
  // Last: its opening step sets the pieces going.
  room.place<oControlsManager>(kTitleCard.x, kTitleCard.y);
}

}  // namespace

void registerControlsRoom(engine::RoomRegistry& rooms) { rooms.add("room_controls", buildControlsRoom); }

}  // namespace table
