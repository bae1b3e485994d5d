/*
 * Runs the seats of the table frame by frame: computer moves and passes, blinks, love stamps,
 * bubbles, turn markers, online records and the drawn faces. Many tests take a landed table with a
 * chosen seat on turn, set fields or alarms by hand, and then check a timer one frame before it is
 * due and again when it is due. An extra frame in a helper or in a seat's step would therefore
 * shift these counts. Seat 1 is the local player and seats 2 to 4 are the others.
 */
#include <gtest/gtest.h>

#include <functional>

#include "characters/avatar_layers.h"
#include "shell/magnified_view.h"
#include "table/seat_marks.h"
#include "table/computer_seat.h"
#include "table/seat_records.h"
#include "turn_fixture.h"

namespace {

using table_testing::TurnTable;

TEST(ComputerSeat, MovesThirtyFramesAfterTheTurnReachesIt) {
  TurnTable t = TurnTable::landed(2);
  auto& s2 = t.seat(2);
  // Already 1 before a tile has moved: it marks the move as scheduled, which keeps it from being
  // scheduled again.
  EXPECT_EQ(s2.played, 1);
  t.h().frames(29);
  EXPECT_EQ(s2.dom_left, 7);
  EXPECT_EQ(s2.moveDomino, 0);
  t.h().frames(1);
  // The hand is left as dealt, so the seat may have to pass; the checks on a laid tile then do not
  // apply.
  const bool passed = table::passBubbleOf(t.world(), 2)->visible;
  EXPECT_TRUE(passed || s2.moveDomino == 1);
  if (!passed) {
    EXPECT_EQ(s2.dom_left, 6);
    // The line stores two numbers for a tile, so the opening tile's 2 and this one's 2 make 4.
    EXPECT_EQ(t.g().gameBoard.size(), 4u) << "the line takes the tile when it is chosen";
    EXPECT_EQ(table::tileById(t.world(), s2.domObj)->image_index, table::kFaceUp);
    EXPECT_EQ(t.g().turn, 2) << "the turn waits for the tile to land";
    EXPECT_TRUE(t.h().until([&] { return t.g().turn == 3; }, 300));
    EXPECT_EQ(s2.moveDomino, 0);
  }
}

TEST(ComputerSeat, APassEndsSixtyFramesLater) {
  // With nothing that fits, the level must make no difference to the pass or its timing.
  for (const int level : {int(common::GameDifficulty::Easy), int(common::GameDifficulty::Hard)}) {
    SCOPED_TRACE(level);
    TurnTable t = TurnTable::landed(2, 2);
    t.g().gameDifficulty = level;
    t.openEndsOn(t.missingNumber(2), false);
    // The pass comes at the moment the move was due, 30 frames into the turn.
    t.h().frames(30);
    auto& s2 = t.seat(2);
    EXPECT_TRUE(table::passBubbleOf(t.world(), 2)->visible);
    EXPECT_EQ(s2.playPassAnimation, 1);
    EXPECT_EQ(s2.pass, 1);
    t.h().frames(59);
    EXPECT_EQ(t.g().turn, 2);
    t.h().frames(1);
    EXPECT_EQ(t.g().turn, 3);
    EXPECT_FALSE(table::passBubbleOf(t.world(), 2)->visible);
    EXPECT_EQ(s2.playPassAnimation, 0);
    // Cleared with the end of the pass, so the seat can be scheduled on its next turn.
    EXPECT_EQ(s2.played, 0);
  }
}

TEST(ComputerSeat, SchedulesNothingWhileALeadOrTheDoubleSixIsPending) {
  {
    auto room = table_testing::TableRoom::withDoubleSixHeldBy(1);
    table::installTurnHooks(table::matchHooks());
    room->g().turn = 2;  // as if the six had been handed on, while it still waits to glide
    // Well past the 30 frames a computer seat waits, so a move scheduled by mistake would have
    // shown.
    room->h.frames(50);
    EXPECT_EQ(room->g().playSix, 1);
    EXPECT_EQ(table::seat(room->world(), 2)->played, 0);
    EXPECT_LE(table::seat(room->world(), 2)->alarmValue(table::seat_timer::kComputerMove), 0);
  }
  {
    TurnTable t = TurnTable::landed(3);
    auto& s3 = t.seat(3);
    // Landing with seat 3 on turn has already scheduled its move. Both the flag and the alarm are
    // cleared, or the old alarm would still fire while pose is set.
    s3.played = 0;
    s3.setAlarm(table::seat_timer::kComputerMove, 0);
    s3.pose = 1;
    t.h().frames(40);
    EXPECT_EQ(s3.played, 0);
    EXPECT_EQ(s3.dom_left, 7);
  }
}

TEST(ComputerSeat, AWinnerLeadsWithItsChosenTileAndTheNextSeatFollows) {
  TurnTable t = TurnTable::landed(2);
  auto& game = t.room->game();
  // Sets up the end of a game won by seat 4 and lets the next-game alarm fire one frame later.
  // Seat 4 should then lead, although the turn stood at 2.
  game.matchWinner = int(common::MatchWinner::Player4);
  game.matchResults = 1;
  game.playMatch = 0;
  game.setAlarm(table::start_timer::kNextGame, 1);
  t.h().frames(1);
  EXPECT_EQ(t.g().playPose, 1);
  const auto& lead = *table::tileById(t.world(), game.poseID);
  EXPECT_EQ(lead.image_index, table::kFaceUp);
  // A double lies at angle 0, any other lead at 90.
  EXPECT_EQ(lead.image_angle, rules::isDouble(lead.number) ? 0 : 90);
  ASSERT_TRUE(t.h().until([&] { return t.g().playPose == 0; }, 300));
  // The line starts afresh and holds just the two halves of the lead, top first.
  EXPECT_EQ(t.g().gameBoard, (rules::Board{lead.top_num, lead.bottom_num}));
  // After seat 4 the turn wraps round to seat 1.
  EXPECT_EQ(t.g().turn, 1);
  EXPECT_EQ(t.seat(4).dom_left, 6);
  EXPECT_EQ(t.seat(4).pose, 0);
}

TEST(Blink, EachSeatBlinksOnItsOwnTimerForHalfASecondAfterFourToSevenSeconds) {
  TurnTable t = TurnTable::landed(2);
  for (int s = 1; s <= 4; ++s) {
    SCOPED_TRACE(s);
    auto& seat = t.seat(s);
    // The local seat has its own blink timer; the other three share one timer number.
    const int timer = s == 1 ? table::seat_timer::kLocalBlink : table::seat_timer::kBlink;
    const int wait = seat.alarmValue(timer);
    // Some frames have gone by since the wait was set, so what is left can be less than four
    // seconds, but not more than 7 * 60 = 420 frames.
    EXPECT_GE(wait, 1);
    EXPECT_LE(wait, 7 * 60);
    EXPECT_EQ(seat.playAnimation, 0);
    EXPECT_GE(seat.animationChk, 0);
    EXPECT_LE(seat.animationChk, 3);
  }
  auto& s3 = t.seat(3);
  t.h().frames(s3.alarmValue(table::seat_timer::kBlink));
  EXPECT_EQ(s3.playAnimation, 1);
  // The same alarm times both halves of the blink: it runs 30 frames with the eyes shut and is
  // then set to the next wait.
  EXPECT_EQ(s3.alarmValue(table::seat_timer::kBlink), 30);
  t.h().frames(30);
  EXPECT_EQ(s3.playAnimation, 0);
  const int next = s3.alarmValue(table::seat_timer::kBlink);
  // animationChk runs from 0 to 3, so the wait is 240, 300, 360 or 420 frames.
  EXPECT_EQ(next, (s3.animationChk + 4) * 60);
}

TEST(LoveStamps, StampTheSeatsStillAtNoGameOneAfterAnother) {
  TurnTable t = TurnTable::landed(2);
  t.g().gameStyle = int(common::GameStyle::Tavrin);
  t.seat(1).wins = 6;
  t.seat(3).wins = 2;
  // The chain starts at seat 4 and works down to seat 1, each seat handing on to the next lower
  // one.
  t.seat(4).setAlarm(table::seat_timer::kLoveStamp, 60);
  auto stamps = [&] { return t.world().count<table::obj_loveStamp>(); };
  t.h().frames(59);
  EXPECT_EQ(stamps(), 0);
  t.h().frames(1);
  EXPECT_EQ(stamps(), 1);
  // Just one stamp exists at this point, so the first one found must be seat 4's.
  const auto* first = t.world().findFirst<table::obj_loveStamp>();
  // Where seat 4's pass bubble shows, by the seat and clear of its face and hand.
  const table::PassBubble* bubble = table::passBubbleOf(t.world(), 4);
  EXPECT_EQ(first->x, bubble->x);
  EXPECT_EQ(first->y, bubble->y);
  EXPECT_EQ(first->image_xscale, 0.6);
  t.h().frames(60);  // seat 3 holds games: passed over
  EXPECT_EQ(stamps(), 1);
  // A seat that is passed over adds no wait of its own: seat 2's stamp follows within two frames
  // of seat 3's place in the chain, not 60 later.
  t.h().frames(2);
  EXPECT_EQ(stamps(), 2);
  t.h().frames(60);  // seat 1 has won: the chain ends
  EXPECT_EQ(stamps(), 2);
  for (int s = 1; s <= 4; ++s) EXPECT_LE(t.seat(s).alarmValue(table::seat_timer::kLoveStamp), 0);
}

TEST(LoveStamps, OnlyTheSixGameStylesStamp) {
  TurnTable t = TurnTable::landed(2);
  t.g().gameStyle = int(common::GameStyle::FiveHundred);
  // The seats have no wins here either, so it is the style alone that holds the stamps back.
  t.seat(4).setAlarm(table::seat_timer::kLoveStamp, 1);
  t.h().frames(200);
  EXPECT_EQ(t.world().count<table::obj_loveStamp>(), 0);
}

TEST(StatsBubble, APressShowsItForNinetyFramesUnlessADialogIsOpen) {
  TurnTable t = TurnTable::landed(2);
  auto& s3 = t.seat(3);
  t.g().pauseEvents = 1;
  // With a dialog open the click must not raise the bubble.
  t.h().click(s3.x, s3.y);
  EXPECT_EQ(s3.show_stats, 0);
  t.g().pauseEvents = 0;
  // Pressed and released separately, to show that the bubble comes up on the press already.
  t.h().press(s3.x, s3.y);
  EXPECT_EQ(s3.show_stats, 1);
  t.h().release(s3.x, s3.y);
  t.h().frames(40);
  t.h().click(s3.x, s3.y);  // a second press in single play changes nothing
  // After the press come 1 release frame, 40 frames, 2 for the click and these 46, which makes 89.
  // The bubble is still up, and the 90th frame takes it down, so the second press did not restart
  // the count.
  t.h().frames(46);
  EXPECT_EQ(s3.show_stats, 1);
  t.h().frames(1);
  EXPECT_EQ(s3.show_stats, 0);
}

TEST(StatsBubble, TextNamesTheSeatAndItsWinsOrPoints) {
  TurnTable t = TurnTable::landed(2);
  auto& s2 = t.seat(2);
  struct Row {
    common::GameStyle style;
    int wins, points;
    const char* text;
  };
  // The set styles and the quick game show wins, the two point styles show points whatever the
  // wins are. "Win" is singular for 1, but "Pts" stays as it is for 1 point.
  const Row rows[] = {
      {common::GameStyle::Tavrin, 0, 0, "Player 2#0 Wins"},
      {common::GameStyle::StraightSix, 1, 0, "Player 2#1 Win"},
      {common::GameStyle::QuickGame, 2, 0, "Player 2#2 Wins"},
      {common::GameStyle::FiveHundred, 3, 125, "Player 2#125 Pts"},
      {common::GameStyle::TwoFifty, 1, 1, "Player 2#1 Pts"},
  };
  for (const Row& row : rows) {
    s2.wins = row.wins;
    s2.count_500 = row.points;
    EXPECT_EQ(table::script_dspStatsPlayer(s2, int(row.style)), row.text);
  }
}

TEST(TurnMarker, ShowsWhoseTurnItIsUnlessTheBubbleOrTheMagnifiedViewIsUp) {
  TurnTable t = TurnTable::landed(3);
  t.h().frames(1);
  for (int s = 2; s <= 4; ++s) EXPECT_EQ(table::turnMarkerOf(t.world(), s)->visible, s == 3);
  t.seat(3).show_stats = 1;
  t.h().frames(1);
  EXPECT_FALSE(table::turnMarkerOf(t.world(), 3)->visible);
  // Taken down again so that the magnified view is the only thing left that can hide the marker.
  t.seat(3).show_stats = 0;
  shell::toggleMagnifiedView(t.world());
  t.h().frames(1);
  EXPECT_FALSE(table::turnMarkerOf(t.world(), 3)->visible);
  EXPECT_FALSE(t.h().renderer.drew("spr_turnMarker"));
}

TEST(Seats, TheMagnifiedViewHidesSeatsTwoToFourButNotTheLocalSeat) {
  TurnTable t = TurnTable::landed(2);
  // Matches both place and sprite, so another seat's drawing is not mistaken for this one's.
  auto drawnAt = [&](const table::obj_player_parent& s) {
    for (const auto& d : t.h().renderer.sprites)
      if (d.x == s.x && d.y == s.y && d.sprite == s.sprite_index) return true;
    return false;
  };
  t.h().frames(1);
  for (int s = 1; s <= 4; ++s) EXPECT_TRUE(drawnAt(t.seat(s))) << s;
  shell::toggleMagnifiedView(t.world());
  t.h().frames(1);
  EXPECT_TRUE(drawnAt(t.seat(1)));
  for (int s = 2; s <= 4; ++s) EXPECT_FALSE(drawnAt(t.seat(s))) << s;
}

TEST(Seats, ComputerSeatsTakeNumberedNamesAndALookWithinTheRanges) {
  // The look is random, so forty seeds are tried to reach many combinations; a single deal would
  // seldom touch the edges of the ranges.
  for (std::uint64_t seed = 1; seed <= 40; ++seed) {
    table_testing::TableRoom room(common::GameType::SinglePlayer, seed);
    for (int s = 2; s <= 4; ++s) {
      const auto& seat = *table::seat(room.world(), s);
      EXPECT_EQ(seat.player, s);
      EXPECT_EQ(seat.playerTag, "Player " + std::to_string(s));
      // Eye 11 or a mouth from 5 up goes with the long hair styles, 13 to 25, and with chin 0. The
      // other looks take hair up to 15, so 13 to 15 occur in both groups.
      const bool longHair = seat.avatarEye == 11 || seat.avatarMouth >= 5;
      EXPECT_LE(seat.avatarMouth, 7);
      EXPECT_LE(seat.avatarEye, 12);
      EXPECT_LE(seat.avatarNose, 8);
      EXPECT_LE(seat.avatarEyebrow, 2);
      EXPECT_LE(seat.skinTone, 3);
      EXPECT_LE(seat.avatarHairColour, 3);
      EXPECT_EQ(seat.avatarShades + seat.avatarHat, 0);
      if (longHair) {
        EXPECT_EQ(seat.avatarChin, 0);
        EXPECT_GE(seat.avatarHair, 13);
        EXPECT_LE(seat.avatarHair, 25);
      } else {
        EXPECT_LE(seat.avatarChin, 3);
        EXPECT_LE(seat.avatarHair, 15);
      }
      // The seat's own sprite shows the chin, so its frame must follow the chosen chin.
      EXPECT_EQ(seat.image_index, seat.avatarChin);
    }
  }
}

// Builds one record of 20 strings: the code at 0, ten look values at 1 to 10, a "0" at 11, the
// name at 12 and seven tiles at 13 to 19. The tiles follow from the code: 222 gives 2 * 7 - 7 = 7,
// so tiles 7 to 13, and the four codes share out 0 to 27 without a repeat.
std::vector<std::string> seatRecord(int code, const std::string& name) {
  std::vector<std::string> r{std::to_string(code), "1", "2", "3", "1", "4", "5", "6", "2", "3", "4", "0", name};
  for (int tile = 0; tile < 7; ++tile) r.push_back(std::to_string(code / 111 * 7 - 7 + tile));
  return r;
}

TEST(SeatRecords, AreTakenOnlyWhenWholeAndWithinRange) {
  std::vector<std::string> info;
  // Seat 3's record stands first, so a lookup that went by position would return the wrong one.
  for (const auto& [code, name] : {std::pair{333, "cy"}, {111, "ann"}, {222, "bo"}, {444, "di"}}) {
    const auto r = seatRecord(code, name);
    info.insert(info.end(), r.begin(), r.end());
  }
  const auto ann = table::recordNamed(info, "ann");
  ASSERT_TRUE(ann);
  EXPECT_EQ(ann->code, 111);
  EXPECT_EQ(ann->look, (std::array<int, 10>{1, 2, 3, 1, 4, 5, 6, 2, 3, 4}));
  EXPECT_EQ(table::recordOfCode(info, 444)->name, "di");

  struct Row {
    const char* what;
    std::function<void(std::vector<std::string>&)> damage;
  };
  // Each row damages one thing in a good record, and the whole record must then be refused.
  // Cutting to 15 strings leaves two of the seven tiles, and 28 is one past the last tile.
  const Row rows[] = {
      {"cut short", [](auto& r) { r.resize(15); }},
      {"a look value out of range", [](auto& r) { r[3] = "13"; }},
      {"a look value that is no number", [](auto& r) { r[5] = "x"; }},
      {"a tile that is no tile", [](auto& r) { r[19] = "28"; }},
      {"no seat code", [](auto& r) { r[0] = "123"; }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    auto r = seatRecord(222, "bo");
    row.damage(r);
    EXPECT_FALSE(table::recordNamed(r, "bo"));
  }
  // The name is found by its text and the rest is counted back from it, so a name at the very
  // start has no room for its record.
  EXPECT_FALSE(table::recordNamed({"bo"}, "bo")) << "a name with nothing before it";
}

// The codes go 111, 222, 333, 444 and back to 111, so three steps from 444 end at 333. A code
// outside the cycle, such as 0 or 555, gives 0.
TEST(SeatRecords, SeatsFollowTheLocalSeatRoundTheCycle) {
  struct Row {
    int own, steps, code;
  };
  for (const Row row : {Row{111, 1, 222}, Row{111, 3, 444}, Row{333, 1, 444}, Row{333, 2, 111}, Row{444, 1, 111},
                        Row{444, 3, 333}, Row{0, 1, 0}, Row{555, 1, 0}})
    EXPECT_EQ(table::seatCodeAfter(row.own, row.steps), row.code) << row.own << " + " << row.steps;
}

TEST(OnlineSeats, TakeTheirRecordsOrShowAsUnknown) {
  testing_support::Harness h;
  auto& g = h.g();
  g.gameType = int(common::GameType::Online);
  g.userName = "ann";
  // The records are out of order and 444 is absent, so seats 2 and 3 must be found by code and
  // seat 4 is left without one.
  for (const auto& [code, name] : {std::pair{333, "cy"}, {222, "bo"}, {111, "ann"}}) {
    const auto r = seatRecord(code, name);
    g.player_info.insert(g.player_info.end(), r.begin(), r.end());
  }
  // The records have to be in place before this, as the seats are filled when the room starts.
  h.start("room0");
  engine::World& w = *h.world;
  EXPECT_EQ(table::seat(w, 1)->player, 111);
  EXPECT_EQ(table::seat(w, 1)->playerTag, "ann");
  EXPECT_EQ(table::seat(w, 2)->playerTag, "bo");
  EXPECT_EQ(table::seat(w, 3)->playerTag, "cy");
  // The seventh look value of the record is the hair; 6 occurs once in the look, so a shift by one
  // place would show.
  EXPECT_EQ(table::seat(w, 3)->avatarHair, 6);
  EXPECT_EQ(table::seat(w, 4)->playerTag, "PLAYER4");
  EXPECT_EQ(table::seat(w, 4)->player, 0);
  EXPECT_EQ(table::controller(w)->totPlayer, 3) << "the seat without a record is not counted";
}

}  // namespace

namespace {

// The frames the seat's eyes and mouth layers were drawn with in the last frame; -1 when not drawn.
struct Face {
  int eyes = -1, mouth = -1;
};
// A later match overwrites an earlier one, so the result belongs to a given seat only when no
// other seat's face is drawn.
Face drawnFace(TurnTable& t) {
  Face face;
  for (const auto& d : t.h().renderer.sprites) {
    if (d.sprite == characters::kEyesSprite) face.eyes = d.frame;
    if (d.sprite == characters::kMouthSprite) face.mouth = d.frame;
  }
  return face;
}

TEST(SeatFaces, TheBlinkThePassAndTheGameEndShowOnTheEyesAndMouth) {
  struct Row {
    const char* what;
    int shades;
    std::function<void(table::obj_player_parent&)> pull;
    // -1 is different: it expects the layer not to be drawn at all, as with the eyes behind opaque
    // glasses.
    int eyes, mouth;  // -2: the look's own frame
  };
  const Row rows[] = {
      {"open eyes", 0, [](auto&) {}, -2, -2},
      {"the blink", 0, [](auto& s) { s.playAnimation = 1; }, 13, -2},
      {"the pass", 0, [](auto& s) { s.playPassAnimation = 1; }, 14, 9},
      {"a won game", 0, [](auto& s) { s.playWinAnimation = 1; }, -2, 10},
      {"a lost game", 0, [](auto& s) { s.playLossAnimation = 1; }, -2, 9},
      {"the pass behind see-through glasses", 1, [](auto& s) { s.playPassAnimation = 1; }, 14, 9},
      {"the blink behind opaque glasses", 2, [](auto& s) { s.playAnimation = 1; }, -1, -2},
      {"the pass behind opaque glasses", 2, [](auto& s) { s.playPassAnimation = 1; }, -1, 9},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    TurnTable t = TurnTable::landed(2);
    // Only seat 1 in view, so that the frames drawn are its own.
    shell::toggleMagnifiedView(t.world());
    auto& s1 = t.seat(1);
    s1.avatarShades = row.shades;
    // The look's own frames, 3 and 4, differ from the 9, 10, 13 and 14 of the animations, so a
    // wrong layer cannot pass by chance.
    s1.avatarEye = 3;
    s1.avatarMouth = 4;
    // Stops the seat's own blink timer, which could otherwise change the eyes in the frame under
    // test.
    s1.setAlarm(table::seat_timer::kLocalBlink, 0);
    row.pull(s1);
    t.h().frames(1);
    const Face face = drawnFace(t);
    EXPECT_EQ(face.eyes, row.eyes == -2 ? 3 : row.eyes);
    EXPECT_EQ(face.mouth, row.mouth == -2 ? 4 : row.mouth);
  }
}

}  // namespace

namespace {

// The last tile of a hand is a key when its halves are the two open numbers, one each.
TEST(ComputerCommit, ALastTileIsAKeyOnlyWhenItsHalvesAreBothOpenNumbers) {
  struct Row {
    int top, bottom, tile;
    rules::End end;
    bool key;
  };
  // With 3 and 5 open, 3-5 is a key at either end. With 3 at both ends 3-5 is none, as its 5
  // matches nothing, and with 3 and 5 open 3-3 is none, as it leaves the 5 unmatched.
  const Row rows[] = {
      {3, 5, rules::tileOf(3, 5), rules::End::Top, true},
      {3, 5, rules::tileOf(3, 5), rules::End::Bottom, true},
      {3, 3, rules::tileOf(3, 3), rules::End::Bottom, true},
      {3, 3, rules::tileOf(3, 5), rules::End::Top, false},
      {3, 5, rules::tileOf(3, 3), rules::End::Top, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::to_string(row.top) + "/" + std::to_string(row.bottom) + " tile " + std::to_string(row.tile));
    TurnTable t = TurnTable::landed(2);
    int holder = 0;
    // The deal decides who has the tile, so its holder is looked up and plays it from there.
    for (int s = 1; s <= 4; ++s)
      if (rules::holds(t.g().playerTiles(s), row.tile)) holder = s;
    ASSERT_NE(holder, 0);
    auto& seat = t.seat(holder);
    // Every other tile of the hand is already laid.
    for (const int id : t.g().playerDomIds(holder))
      if (auto* tile = table::tileById(t.world(), id); tile->number != row.tile) tile->played = 1;
    // Has to agree with the tiles marked as played above, so that this move brings the hand to 0.
    seat.dom_left = 1;
    // A number that differs from both open ends in these rows: 3 and 5 give 6, 3 and 3 give 4. It
    // sits in the middle of the line, as in 3, 6, 6, 5, where only the outer numbers are open.
    const int filler = (std::max(row.top, row.bottom) + 1) % 7;
    t.g().gameBoard = {row.top, filler, filler, row.bottom};
    table::commitMove(seat, {row.tile, row.end});
    EXPECT_EQ(seat.dom_left, 0);
    EXPECT_EQ(seat.moveDomino, 1);
    // The key is settled when the move is committed, while the tile is still on its way.
    EXPECT_EQ(t.room->game().key, row.key ? 1 : 0);
  }
}

}  // namespace

namespace {

// Online the server's turn code starts the local player's turn: the turn line once, the pass check and
// the end targets; another seat's turn clears them again.
TEST(OnlineLocalSeat, TheServersTurnStartsAndEndsTheLocalTurn) {
  TurnTable t = TurnTable::landed(1, 1);
  auto& client = t.world().instance_create<table_testing::RecordingClient>(0, 0);
  t.g().gameType = int(common::GameType::Online);
  std::vector<std::string> lines;
  table::matchHooks().announce = [&](engine::World&, const std::string& line) { lines.push_back(line); };
  auto& human = t.room->human();
  human.player = 222;
  t.openEndsOn(t.missingNumber(1), false);
  auto targetsShown = [&] { return t.world().findFirst<table::obj_addTop>()->visible; };

  client.currentTurn = 333;
  // Set by hand so that the next frame has something to clear; 333 is not the local player's code.
  human.noMatchTiles = human.passEffectChk = human.played = 1;
  t.h().frames(1);
  EXPECT_EQ(human.noMatchTiles + human.passEffectChk + human.played, 0);
  EXPECT_FALSE(targetsShown());

  client.currentTurn = 222;
  // The code matches on all three frames, yet the line may be spoken only once.
  t.h().frames(3);
  EXPECT_EQ(lines, std::vector<std::string>{"script_playerTurn"});
  EXPECT_EQ(human.passEffectChk, 1);
  // The open ends were set to a number missing from the hand, so the pass check finds nothing to
  // play.
  EXPECT_EQ(human.noMatchTiles, 1);
  EXPECT_TRUE(targetsShown());
  // The server's turn code is still 222 here, so it is the played flag alone that hides the
  // targets.
  human.played = 1;
  t.h().frames(1);
  EXPECT_FALSE(targetsShown()) << "the own move has been made";
}

}  // namespace
