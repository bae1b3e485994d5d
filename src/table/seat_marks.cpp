#include "table/seat_marks.h"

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
  switch (seat) {
    case 4: return {34, 314, 0.6};
    case 3: return {422, 108, 0.6};
    case 2: return {828, 314, 0.6};
    default: return {680, 570, 0.5};
  }
}

}  // namespace table
