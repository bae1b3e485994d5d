/*
 * Fills the table probe with lambdas that answer from the live instances of the room: tiles,
 * buttons, seats, the local player and the controller. The lambdas capture nothing and search the
 * world they are handed at every call, so the probe holds no pointer into a room. Where nothing is
 * found they still answer: kNoone for the tile, false for the drag and match states.
 */
#include "table/shell_probe.h"

#include "engine/world.h"
#include "shell/button.h"
#include "table/overlay.h"
#include "table/seats.h"
#include "table/start_game.h"
#include "table/tile.h"

namespace table {
namespace {

enum class Slots { Skipped, Counted };

// The front-most tile under the point. An empty slot of the hand turns nothing, but it is still part of
// the hand, where a double click does not magnify.
obj_d_parent* tileAt(engine::World& world, double x, double y, Slots slots = Slots::Skipped) {
  obj_d_parent* found = nullptr;
  world.forEach<obj_d_parent>([&](obj_d_parent& t) {
    if ((slots == Slots::Skipped && t.isPlaceholder()) || !t.hasMask() || !t.boundingBox().contains(x, y)) return;
    // A smaller depth is nearer the front, and on equal depths the tile visited later wins: depths
    // 5, 3, 3 yield the third.
    if (!found || t.depth <= found->depth) found = &t;
  });
  return found;
}

template <class Kind>
bool anyAt(engine::World& world, double x, double y) {
  bool hit = false;
  world.forEach<Kind>([&](Kind& i) { hit = hit || (i.hasMask() && i.boundingBox().contains(x, y)); });
  return hit;
}

}  // namespace

void installTableProbe(shell::TableProbe& probe) {
  probe.tileUnderPointer = [](engine::World& w, double x, double y) {
    const obj_d_parent* t = tileAt(w, x, y);
    return t ? t->id : engine::kNoone;
  };
  // Buttons are tested first, so one lying over a tile still refuses the press. An unplayed tile
  // of hand 1 refuses it too; where there is no tile, a seat does.
  probe.pressCountsForMagnifier = [](engine::World& w, double x, double y) {
    if (anyAt<shell::Button>(w, x, y) || anyAt<shell::PressButton>(w, x, y) || anyAt<obj_optBtn>(w, x, y))
      return false;
    if (const obj_d_parent* t = tileAt(w, x, y, Slots::Counted)) return t->played == 1 || t->playerHand != 1;
    return !anyAt<obj_player_parent>(w, x, y);
  };
  probe.humanMovingTile = [](engine::World& w) {
    const obj_player1* human = w.findFirst<obj_player1>();
    return human && human->movingDomino == 1;
  };
  probe.matchInPlay = [](engine::World& w) {
    const obj_startGame* game = controller(w);
    return game && game->playMatch == 1;
  };
  probe.flipTile = [](engine::World& w, int tile) { script_flipDomino(w, tile); };
}

}  // namespace table
