#include "table/seat_marks.h"

#include "table/seat_layout.h"
#include "table/seats.h"

namespace table {
namespace {

constexpr int kMarkDepth = 10;         // behind the seats
constexpr int kBubbleDepth = -10;      // over the seats and the line
constexpr int kStampDepth = -20;
constexpr double kTurnMarkerSpeed = 0.25;

}  // namespace

void PassBubble::create() {
  sprite_index = "spr_passBubble";
  depth = kBubbleDepth;
  visible = false;
}

void TurnMarker::create() {
  sprite_index = "spr_turnMarker";
  image_speed = kTurnMarkerSpeed;
  depth = kMarkDepth;
  visible = false;
}

void obj_loveStamp::create() {
  sprite_index = "spr_loveStamp";
  depth = kStampDepth;
}

PassBubble* passBubbleOf(engine::World& world, int number) {
  const obj_player_parent* s = seat(world, number);
  return s ? dynamic_cast<PassBubble*>(world.find(s->passBubble)) : nullptr;
}

TurnMarker* turnMarkerOf(engine::World& world, int number) {
  const obj_player_parent* s = seat(world, number);
  return s ? dynamic_cast<TurnMarker*>(world.find(s->turnMarker)) : nullptr;
}

void showPassBubble(engine::World& world, int seat, bool shown) {
  if (PassBubble* bubble = passBubbleOf(world, seat)) bubble->visible = shown;
}

StampPlace loveStampPlace(int seat) {
  // Where the seat's pass bubble shows: by the seat and clear of every face, hand and banner. A pass
  // bubble goes 60 frames after its pass and the first stamp comes 60 frames after the game's end, so
  // the two never show at once.
  const TablePoint at = seatLayout(seat).passBubble;
  return {at.x, at.y, seat == 1 ? 0.5 : 0.6};
}

}  // namespace table
