/*
 * Puts sample displays up in a table room that is already running, so that a picture can be taken
 * of them. Both entry points first look for a seat and return false without one, having changed
 * nothing. After that they set seat fields, create instances or call the table's and online code's
 * own show functions, and the engine draws the result in later frames.
 */
#include "tools/screenshot/table_shows.h"

#include <string>

#include "online/stats_card.h"
#include "table/banners.h"
#include "table/match_end.h"
#include "table/seat_marks.h"
#include "table/seats.h"

namespace tools {
namespace {

// Longer than any picture waits, so that nothing shown goes before it is drawn.
constexpr int kHeldFrames = 100'000;

bool atTable(engine::World& world) { return table::seat(world, 1) != nullptr; }

// Calls f with the seat and its number, 1 to 4, and passes over a number that has no seat object.
template <class F>
void eachSeat(engine::World& world, F&& f) {
  for (int number = 1; number <= 4; ++number)
    if (table::obj_player_parent* s = table::seat(world, number)) f(*s, number);
}

}  // namespace

bool showAtTable(engine::World& world, std::string_view what) {
  if (!atTable(world)) return false;
  if (what == "stats") {
    eachSeat(world, [](table::obj_player_parent& s, int) {
      s.show_stats = 1;
      // The alarm that hides the bubble is pushed far ahead, so show_stats is not cleared before
      // the picture.
      s.setAlarm(table::seat_timer::kHideStats, kHeldFrames);
    });
  } else if (what == "passes") {
    eachSeat(world, [&](table::obj_player_parent& s, int number) {
      table::showPassBubble(world, number, true);
      s.playPassAnimation = 1;
    });
  } else if (what == "stamps") {
    eachSeat(world, [&](table::obj_player_parent&, int number) {
      const table::StampPlace place = table::loveStampPlace(number);
      auto& stamp = world.instance_create<table::obj_loveStamp>(place.x, place.y);
      stamp.image_xscale = stamp.image_yscale = place.scale;
    });
  } else if (what == "continue") {
    world.instance_create<table::obj_contBtn>(table::kContinueX, table::kContinueY);
  } else if (what == "nextgame") {
    world.instance_create<table::oMplayNextGameMsg>(0, 0);
  } else if (what == "card") {
    online::openStatsCard(world, {"Marcus", "28", "12345", "12", "3", "4", "987", "9", "2", "1", "45", "21", "6",
                                  "2", "17", "6"});
  } else if (what == "toast") {
    world.instance_create<table::oMPlayNotification>(0, 0).strMsg = "Ann invited you to a game";
  } else {
    // An unknown name gets here before anything has been created.
    return false;
  }
  return true;
}

bool showBannerAtTable(engine::World& world, std::string_view caption) {
  if (!atTable(world)) return false;
  table::showBanner(world, std::string(caption), kHeldFrames);
  return true;
}

}  // namespace tools
