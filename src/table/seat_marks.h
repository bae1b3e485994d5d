#pragma once
// What stands by the seats: the pass bubble of each seat, the turn marker of seats 2 to 4 and the
// love stamp of a seat still at no game when a set ends.

#include "engine/instance.h"
#include "engine/world.h"

namespace table {

class PassBubble : public engine::Instance {
 public:
  explicit PassBubble(int seat) : seat(seat) {}
  const int seat;
  void create() override;
};

class TurnMarker : public engine::Instance {
 public:
  explicit TurnMarker(int seat) : seat(seat) {}
  const int seat;
  void create() override;
};

class obj_loveStamp : public engine::Instance {
 public:
  void create() override;
};

// The pass bubble or turn marker of a seat (1 to 4), or null.
PassBubble* passBubbleOf(engine::World& world, int seat);
TurnMarker* turnMarkerOf(engine::World& world, int seat);
void showPassBubble(engine::World& world, int seat, bool shown);

struct StampPlace {
  double x, y, scale;
};
// Where a seat's love stamp goes.
StampPlace loveStampPlace(int seat);

}  // namespace table
