#include <gtest/gtest.h>

#include <map>
#include <random>
#include <sstream>

#include "common/sprite_catalog.h"
#include "line_fixture.h"
#include "rules/block.h"
#include "rules/deal.h"
#include "rules/hand.h"
#include "table/deal.h"

namespace {

using table_testing::LineOfPlay;

constexpr int kGames = 10000;

// Plays one game to its end with a chooser that takes a legal move at random; in a third of the games it
// keeps to the top end and in a third to the bottom end when it can, so that each end runs as far as a
// game lets it. Every other game opens with the double six, the rest with a random tile of a random seat, as a
// winner's lead does.
void playRandomGame(LineOfPlay& line, std::mt19937_64& rng, int game) {
  const int keepTo = game % 3;  // 0 either end, 1 the top, 2 the bottom
  rules::Deal hands = rules::dealTiles(rng);
  int seat;
  int opening;
  if (game % 2 == 0) {
    seat = rules::seatHoldingDoubleSix(hands);
    opening = rules::kDoubleSix;
  } else {
    seat = 1 + int(rng() % 4);
    const rules::Hand& hand = hands[std::size_t(rules::seatIndex(seat))];
    opening = hand[rng() % hand.size()];
  }
  line.open(opening);
  auto& leader = hands[std::size_t(rules::seatIndex(seat))];
  leader = rules::without(leader, opening);
  const rules::Board& board = line.world().globals.gameBoard;
  for (int passes = 0; passes < rules::kSeatCount;) {
    seat = rules::nextSeat(seat);
    rules::Hand& hand = hands[std::size_t(rules::seatIndex(seat))];
    std::vector<rules::Move> moves = rules::legalMoves(hand, board);
    if (keepTo != 0) {
      const rules::End kept = keepTo == 1 ? rules::End::Top : rules::End::Bottom;
      std::vector<rules::Move> onKeptEnd;
      for (const rules::Move& m : moves)
        if (m.end == kept) onKeptEnd.push_back(m);
      if (!onKeptEnd.empty()) moves = onKeptEnd;
    }
    if (moves.empty()) {
      ++passes;
      continue;
    }
    passes = 0;
    const rules::Move move = moves[rng() % moves.size()];
    line.lay(move.tile, move.end);
    hand = rules::without(hand, move.tile);
    if (hand.empty() || rules::isBlocked(board)) return;
  }
}

std::string describeLine(engine::World& w) {
  std::ostringstream out;
  w.forEach<table::obj_d_parent>([&](table::obj_d_parent& t) {
    out << t.top_num << "|" << t.bottom_num << " at (" << t.x << ", " << t.y << ") angle " << t.image_angle << "\n";
  });
  return out.str();
}

TEST(WholeGames, LaidTilesNeverOverlapStayInTheRoomAndJoinEqualHalves) {
  LineOfPlay line;
  engine::World& w = line.world();
  const engine::Box room{0, 0, double(w.roomSetup().width), double(w.roomSetup().height)};
  // The line must stay clear of the human's hand, whose tiles stand upright at hand size.
  const common::SpriteInfo* face = common::findSprite(table::tileSprite(1, 0));
  ASSERT_NE(face, nullptr);
  const double handTop = table::kHandRowY - table::kHandScale * face->height / 2;
  std::mt19937_64 rng(20270101);
  std::map<table::Leg, int> gamesReaching;  // so that the games are known to cover every leg
  for (int game = 0; game < kGames; ++game) {
    line.clear();
    playRandomGame(line, rng, game);
    ++gamesReaching[table::currentLeg(w, table::End::Top)];
    ++gamesReaching[table::currentLeg(w, table::End::Bottom)];

    std::vector<engine::Box> boxes;
    w.forEach<table::obj_d_parent>([&](table::obj_d_parent& t) { boxes.push_back(t.boundingBox()); });
    for (std::size_t i = 0; i < boxes.size(); ++i) {
      const engine::Box& b = boxes[i];
      ASSERT_TRUE(b.left >= room.left && b.right <= room.right && b.top >= room.top && b.bottom <= room.bottom)
          << "game " << game << " leaves the room:\n" << describeLine(w);
      ASSERT_LT(b.bottom, handTop) << "game " << game << " runs into the hand:\n" << describeLine(w);
      for (std::size_t j = i + 1; j < boxes.size(); ++j)
        ASSERT_FALSE(b.overlaps(boxes[j])) << "game " << game << " overlaps:\n" << describeLine(w);
    }
    const rules::Board& board = w.globals.gameBoard;
    ASSERT_EQ(board.size(), boxes.size() * 2);
    for (std::size_t k = 1; k + 1 < board.size(); k += 2) ASSERT_EQ(board[k], board[k + 1]) << "game " << game;
  }
  // No game lays enough at the top to pass obj_leftDownPos; the layout cases cover the legs after it.
  for (table::Leg leg : {table::Leg::T2, table::Leg::T3, table::Leg::B2, table::Leg::B3})
    EXPECT_GT(gamesReaching[leg], 0) << "no game ended on leg " << int(leg);
}

}  // namespace
