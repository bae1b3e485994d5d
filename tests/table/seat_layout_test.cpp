// The places of the seats against the 1024 by 640 frame: every bubble, banner and hand shows whole, the
// banners and the table's controls cover no seat, and nothing of one seat covers another's face or tiles.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "characters/avatar_layers.h"
#include "common/sprite_catalog.h"
#include "table/banners.h"
#include "table/end_of_game.h"
#include "table/match_end.h"
#include "table/overlay.h"
#include "table/pass_button.h"
#include "table/seat_marks.h"
#include "table_fixture.h"

namespace {

using table_testing::TableRoom;

// Edges in room coordinates, with y growing downwards.
struct Rect {
  std::string what;
  double left = 0, top = 0, right = 0, bottom = 0;
};

// Takes the scaled origin off the position to find the top left corner, then adds the scaled size.
// A sprite 100 wide with its origin at 50, drawn at x 200 and scale 0.6, reaches from 170 to 230.
// An unknown sprite fails the test and gives an empty rectangle at 0, 0, so the other pieces are
// still checked.
Rect drawnRect(const std::string& what, std::string_view sprite, double x, double y, double xscale, double yscale) {
  const common::SpriteInfo* info = common::findSprite(sprite);
  EXPECT_NE(info, nullptr) << sprite;
  if (!info) return {what};
  const double left = x - info->xorigin * xscale, top = y - info->yorigin * yscale;
  return {what, left, top, left + info->width * xscale, top + info->height * yscale};
}

Rect rectOf(const std::string& what, const engine::Instance& i) {
  return drawnRect(what, i.sprite_index, i.x, i.y, i.image_xscale, i.image_yscale);
}

// The comparisons are strict, so pieces that merely touch do not overlap: 0 to 100 and 100 to 200
// are apart.
bool overlap(const Rect& a, const Rect& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

std::ostream& operator<<(std::ostream& out, const Rect& r) {
  return out << r.what << " (" << r.left << ", " << r.top << ")-(" << r.right << ", " << r.bottom << ")";
}

// What one seat shows: its face and its hand, and what stands by it or takes its place.
struct SeatPieces {
  Rect face;
  std::vector<Rect> tiles;
  // The stats bubble goes in first and the pass bubble second; the tests fetch them with front()
  // and back().
  std::vector<Rect> bubbles;  // stats and pass bubbles
  // The stamp goes in last, because a seat may have no turn marker; back() is then the stamp
  // either way.
  std::vector<Rect> marks;    // turn marker and love stamp
  std::vector<Rect> all() const {
    std::vector<Rect> out{face};
    for (const auto* group : {&tiles, &bubbles, &marks}) out.insert(out.end(), group->begin(), group->end());
    return out;
  }
  // The parts that nothing of another seat may cover.
  std::vector<Rect> faceAndTiles() const {
    std::vector<Rect> out{face};
    out.insert(out.end(), tiles.begin(), tiles.end());
    return out;
  }
};

class SeatLayout : public ::testing::Test {
 protected:
  TableRoom room;
  engine::World& w = room.world();
  std::vector<SeatPieces> seats;  // seat 1 first
  std::vector<Rect> tablePieces;  // banners and controls

  void SetUp() override {
    // Measuring a seat runs a frame, so the seats come before the banners. No frame runs after
    // those are created, and their rectangles show where creation alone puts them.
    for (int number = 1; number <= 4; ++number) seats.push_back(piecesOf(number));
    table::showBanner(w, "Set Won!", 1000);
    tablePieces.push_back(rectOf("the event banner", *w.findFirst<table::obj_loveStatus>()));
    tablePieces.push_back(rectOf("the continue button",
                                 w.instance_create<table::obj_contBtn>(table::kContinueX, table::kContinueY)));
    tablePieces.push_back(rectOf("the Next Game banner", w.instance_create<table::oMplayNextGameMsg>(0, 0)));
    tablePieces.push_back(rectOf("the toast", w.instance_create<table::oMPlayNotification>(0, 0)));
    tablePieces.push_back(rectOf("the turn box", *w.findFirst<table::obj_turnMsg>()));
    tablePieces.push_back(rectOf("the exit button", *w.findFirst<table::obj_exitBtn>()));
    tablePieces.push_back(rectOf("the options button", *w.findFirst<table::obj_optBtn>()));
    tablePieces.push_back(rectOf("the pass button", *w.findFirst<table::obj_passBtn>()));
  }

  SeatPieces piecesOf(int number) {
    table::obj_player_parent& s = *table::seat(w, number);
    const std::string name = "seat " + std::to_string(number) + "'s ";
    SeatPieces p;
    p.face = drawnRect(name + "face", characters::kHeadSprite, s.x, s.y, table::kAvatarScale, table::kAvatarScale);
    for (int id : w.globals.playerDomIds(number))
      if (const table::obj_d_parent* t = table::tileById(w, id); t && t->played == 0)
        p.tiles.push_back(rectOf(name + "tile " + std::to_string(t->number), *t));
    // One tile of the seat on turn has left its hand, hence 7 - 1 = 6.
    EXPECT_EQ(p.tiles.size(), number == room.g().turn ? 6u : 7u) << name << "hand";
    // The stats bubble as the seat draws it.
    s.show_stats = 1;
    // The seat draws this bubble itself, so there is no instance to measure and its place is read
    // from the sprites of one frame. Clearing the list first keeps older drawings out.
    room.h.renderer.sprites.clear();
    room.h.frames(1);
    for (const auto& d : room.h.renderer.sprites)
      if (d.sprite == "sprite71" || d.sprite == "spr_0wins")
        p.bubbles.push_back(drawnRect(name + "stats bubble", d.sprite, d.x, d.y, d.xscale, d.yscale));
    // Switched off again, or the next seat's search would find this bubble too.
    s.show_stats = 0;
    EXPECT_EQ(p.bubbles.size(), 1u) << name << "stats bubble";
    p.bubbles.push_back(rectOf(name + "pass bubble", *table::passBubbleOf(w, number)));
    if (const table::TurnMarker* marker = table::turnMarkerOf(w, number)) p.marks.push_back(rectOf(name + "turn marker", *marker));
    // No stamp is on the table yet, so its rectangle is worked out from the place it would take.
    const table::StampPlace stamp = table::loveStampPlace(number);
    p.marks.push_back(drawnRect(name + "love stamp", "spr_loveStamp", stamp.x, stamp.y, stamp.scale, stamp.scale));
    return p;
  }
};

TEST_F(SeatLayout, EveryBubbleBannerAndHandShowsWholeInTheFrame) {
  const double width = w.roomSetup().width, height = w.roomSetup().height;
  // The size is pinned first, since the places are meant for this frame.
  ASSERT_EQ(width, 1024);
  ASSERT_EQ(height, 640);
  std::vector<Rect> everything = tablePieces;
  for (const SeatPieces& s : seats)
    for (const Rect& r : s.all()) everything.push_back(r);
  for (const Rect& r : everything)
    EXPECT_TRUE(r.left >= 0 && r.top >= 0 && r.right <= width && r.bottom <= height) << r << " leaves the frame";
}

TEST_F(SeatLayout, NothingOfOneSeatCoversAnothersFaceOrTiles) {
  for (std::size_t a = 0; a < seats.size(); ++a)
    for (std::size_t b = 0; b < seats.size(); ++b) {
      // Both orders of a pair are needed, as the check is one-sided: seat 1's bubble over seat 2's
      // tiles shows up in one order, the reverse in the other. Bubbles of two seats may overlap
      // each other.
      if (a == b) continue;
      for (const Rect& mine : seats[a].all())
        for (const Rect& theirs : seats[b].faceAndTiles()) EXPECT_FALSE(overlap(mine, theirs)) << mine << " covers " << theirs;
    }
}

TEST_F(SeatLayout, ASeatsPassBubbleAndLoveStampLeaveItsOwnFaceAndHandInSight) {
  for (const SeatPieces& s : seats) {
    const Rect& pass = s.bubbles.back();
    const Rect& stamp = s.marks.back();
    for (const Rect& own : s.faceAndTiles()) {
      EXPECT_FALSE(overlap(pass, own)) << pass << " covers " << own;
      EXPECT_FALSE(overlap(stamp, own)) << stamp << " covers " << own;
    }
    // The stats bubble is held against the tiles alone; it may lie over its own seat's face.
    for (const Rect& tile : s.tiles) EXPECT_FALSE(overlap(s.bubbles.front(), tile)) << s.bubbles.front() << " covers " << tile;
  }
}

TEST_F(SeatLayout, TheBannersAndTheTablesControlsCoverNoSeat) {
  for (const Rect& piece : tablePieces)
    for (const SeatPieces& s : seats) {
      // Turn markers and love stamps are left out, so a banner may cover those.
      std::vector<Rect> shown = s.faceAndTiles();
      shown.insert(shown.end(), s.bubbles.begin(), s.bubbles.end());
      for (const Rect& r : shown) EXPECT_FALSE(overlap(piece, r)) << piece << " covers " << r;
    }
}

}  // namespace
