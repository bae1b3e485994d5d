/*
 * Checks how the 28 tiles reach the four seats, both when the table shuffles them itself and when
 * an online game sends them as seat records. A hand is held as two parallel lists, tile numbers
 * and instance ids, and several tests hold them against the tile instances in the world. Offline
 * the hands exist as soon as the room does. Online a test fills player_info, sets the seat count
 * to 4 and runs two frames before looking, so the order of those steps matters.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "rules/tiles.h"
#include "table/deal.h"
#include "table/seat_layout.h"
#include "table_fixture.h"

namespace {

using table_testing::RecordingClient;
using table_testing::TableRoom;

TEST(Deal, EverySinglePlayDealUsesAll28InFourHandsOfSevenWithFewerThanFiveDoubles) {
  for (std::uint64_t seed = 1; seed <= 200; ++seed) {
    TableRoom room(common::GameType::SinglePlayer, seed);
    std::multiset<int> all;
    for (int s = 1; s <= 4; ++s) {
      const std::vector<int>& hand = room.g().playerTiles(s);
      ASSERT_EQ(hand.size(), 7u);
      // Seven doubles exist, so a plain shuffle could give one seat five or more; 200 seeds make
      // it likely that such a hand would show up if the dealer let it through.
      EXPECT_LT(std::count_if(hand.begin(), hand.end(), rules::isDouble), 5) << "seed " << seed;
      all.insert(hand.begin(), hand.end());
      ASSERT_EQ(room.g().playerDomIds(s).size(), 7u);
    }
    // The set drops repeats and the multiset keeps them: one tile dealt twice would leave at most
    // 27 here while the line below still counted 28.
    EXPECT_EQ(std::set<int>(all.begin(), all.end()).size(), 28u);
    EXPECT_EQ(all.size(), 28u);
  }
}

TEST(Deal, HandsLieInTheirRowsFaceUpForTheHumanAndSmallFaceDownForTheOthers) {
  TableRoom room;
  auto& g = room.g();
  for (std::size_t j = 0; j < 7; ++j) {
    const table::obj_d_parent& t = room.tile(g.p1domID[j]);
    EXPECT_EQ(t.number, g.player1[j]);
    EXPECT_EQ(t.playerHand, 1);
    if (t.number == rules::kDoubleSix) continue;  // already on its way to the centre
    EXPECT_EQ(t.x, 280 + 61.0 * double(j));
    EXPECT_EQ(t.y, table::kHandRowY);
    EXPECT_EQ(t.image_xscale, table::kHandScale);
    EXPECT_EQ(t.image_index, table::kFaceUp);
  }
  for (int seat = 2; seat <= 4; ++seat) {
    const table::TablePoint row = table::seatLayout(seat).firstTile;
    for (std::size_t j = 0; j < 7; ++j) {
      const table::obj_d_parent& t = room.tile(g.playerDomIds(seat)[j]);
      EXPECT_EQ(t.number, g.playerTiles(seat)[j]);
      EXPECT_EQ(t.playerHand, 0);
      // Asserted before the double six is skipped, because board scale holds for it too, while its
      // position and face change once it is played.
      EXPECT_EQ(t.image_xscale, table::kBoardScale);
      if (t.number == rules::kDoubleSix) continue;
      EXPECT_EQ(t.x, row.x + 23.0 * double(j));
      EXPECT_EQ(t.y, row.y);
      EXPECT_EQ(t.image_index, table::kFaceDown);
    }
  }
}

TEST(Deal, TheHolderOfTheDoubleSixGetsTheTurnAndOnlyTheHumanSlotKeepsAPlaceholder) {
  for (int holder = 1; holder <= 4; ++holder) {
    auto room = TableRoom::withDoubleSixHeldBy(holder);
    const std::vector<int>& hand = room->g().playerTiles(holder);
    EXPECT_NE(std::find(hand.begin(), hand.end(), rules::kDoubleSix), hand.end());
    EXPECT_EQ(room->six().played, 1);
    EXPECT_EQ(room->six().image_angle, 0);
    EXPECT_EQ(room->g().playSix, 1);
    EXPECT_EQ(room->game().poseID, room->six().id);
    EXPECT_EQ(room->world().count<table::obj_dMask>(), holder == 1 ? 1 : 0);
    if (holder == 1) {
      const auto* slot = room->world().findFirst<table::obj_dMask>();
      // homeX still names the slot the double six was dealt to, although the tile itself is
      // leaving, so the placeholder must stand there.
      EXPECT_EQ(slot->x, room->six().homeX);
      EXPECT_EQ(slot->y, table::kHandRowY);
    }
  }
}

TEST(TileSets, EveryTileTakesItsFaceFromTheSetChosenWhenItIsCreated) {
  struct Row {
    int tileSet;
    const char* prefix;
  };
  // Numbers outside 1 to 6 fall back to the faces of set 1, as the rows for 0 and 7 show.
  const Row rows[] = {{1, "spr_d"}, {2, "spr_c"}, {3, "spr_BW"}, {4, "sGreen"}, {5, "sBlue"}, {6, "spr_BC"},
                      {0, "spr_d"}, {7, "spr_d"}};
  for (const Row& row : rows) {
    testing_support::Harness h;
    h.g().gameType = int(common::GameType::SinglePlayer);
    // Must come before start, since the tiles pick their sprite while the room creates them.
    h.g().tileSet = row.tileSet;
    h.start("room0");
    h.world->forEach<table::obj_d_parent>([&](table::obj_d_parent& t) {
      if (t.isPlaceholder()) return;
      EXPECT_EQ(t.sprite_index, row.prefix + std::to_string(t.number));
      EXPECT_EQ(t.top_num, rules::halvesOf(t.number).top);
      EXPECT_EQ(t.bottom_num, rules::halvesOf(t.number).bottom);
    });
    h.g().tileSet = 3;  // a later change leaves the dealt tiles alone
    h.frames(1);
    EXPECT_EQ(table::tileById(*h.world, h.g().p1domID[0])->sprite_index.rfind(row.prefix, 0), 0u);
  }
}

TEST(OnlineDeal, NothingIsDealtUntilFourSeatsRegisterThenTheRecordsDealExactlyOnce) {
  TableRoom room(common::GameType::Online);
  auto& g = room.g();
  g.userName = "ann";
  const std::vector<std::pair<const char*, int>> seats{{"ann", 1}, {"bob", 2}, {"cy", 3}, {"dee", 4}};
  // SeatDeal records: seat code, name, seven tiles. "bob" also appears as an earlier value: the last counts.
  g.player_info = {"222", "bob", "111", "ann", "0", "1", "2", "3", "4", "5", "6", "222", "bob", "7", "8", "9", "10",
                   "11", "12", "13", "333", "cy", "14", "15", "16", "17", "18", "19", "20", "444", "dee", "21",
                   "22", "23", "24", "25", "26", "27"};
  for (const auto& [name, number] : seats) table::seat(room.world(), number)->playerTag = name;
  auto& client = room.world().instance_create<RecordingClient>(0, 0);

  room.h.frames(120);
  EXPECT_FALSE(room.world().exists<table::obj_d_parent>());
  EXPECT_EQ(room.game().playMatch, 0);

  room.game().totPlayer = 4;
  room.h.frames(1);  // the controller sees the fourth seat
  EXPECT_FALSE(room.world().exists<table::obj_d_parent>());
  room.h.frames(1);  // one frame later it deals
  EXPECT_EQ(room.game().playMatch, 1);
  // The count moves past 4 as the deal happens; the ten further frames below confirm that no
  // second deal adds tiles.
  EXPECT_EQ(room.game().totPlayer, 5);
  EXPECT_EQ(g.player1, (std::vector<int>{0, 1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(g.player2, (std::vector<int>{7, 8, 9, 10, 11, 12, 13}));
  EXPECT_EQ(g.player4, (std::vector<int>{21, 22, 23, 24, 25, 26, 27}));
  EXPECT_EQ(room.world().count<table::obj_d_parent>(), 28);
  // Tile 27, the double six, is in dee's hand, so ann cannot lead; the report still goes out once,
  // with 0 as its answer.
  EXPECT_EQ(client.canPose, 0);
  EXPECT_EQ(client.doubleSixReports, 1);
  EXPECT_EQ(g.playSix, 1);
  room.h.frames(10);
  EXPECT_EQ(room.world().count<table::obj_d_parent>(), 28);
}

TEST(OnlineDeal, TheServerIsToldWhetherTheLocalHandHoldsTheDoubleSix) {
  struct Row {
    std::vector<std::string> annsTiles;
    int canPose;
  };
  // The two hands differ in the seventh tile alone: 27 is the double six and 6 is not.
  for (const Row& row : {Row{{"0", "1", "2", "3", "4", "5", "27"}, 1}, Row{{"0", "1", "2", "3", "4", "5", "6"}, 0}}) {
    TableRoom room(common::GameType::Online);
    auto& g = room.g();
    g.userName = "ann";
    g.player_info = {"111", "ann"};
    g.player_info.insert(g.player_info.end(), row.annsTiles.begin(), row.annsTiles.end());
    auto& client = room.world().instance_create<RecordingClient>(0, 0);
    room.game().totPlayer = 4;
    room.h.frames(2);
    EXPECT_EQ(client.canPose, row.canPose);
    EXPECT_EQ(client.doubleSixReports, 1);
    EXPECT_EQ(room.human().played, row.canPose);
    EXPECT_EQ(room.world().count<table::obj_dMask>(), row.canPose);
  }
}

TEST(OnlineDeal, ADamagedSeatRecordDealsThatSeatNothingAndTheRestAsSent) {
  struct Row {
    const char* what;
    std::vector<std::string> bobsTiles;
  };
  // Each record is spoiled in a different way: a third value that is no number, a last one above
  // 27, the highest tile, and a list that ends after three.
  const Row rows[] = {
      {"not a number", {"7", "8", "x", "10", "11", "12", "13"}},
      {"no tile", {"7", "8", "9", "10", "11", "12", "99"}},
      {"cut short", {"7", "8", "9"}},
  };
  for (const Row& row : rows) {
    TableRoom room(common::GameType::Online);
    auto& g = room.g();
    g.userName = "ann";
    g.player_info = {"111", "ann", "0", "1", "2", "3", "4", "5", "6", "222", "bob"};
    g.player_info.insert(g.player_info.end(), row.bobsTiles.begin(), row.bobsTiles.end());
    table::seat(room.world(), 2)->playerTag = "bob";
    room.game().totPlayer = 4;
    room.h.frames(2);
    EXPECT_TRUE(g.player2.empty()) << row.what;
    EXPECT_EQ(g.player1.size(), 7u) << row.what;
    // Seven in all means that none of bob's tiles was created, not even the readable ones before
    // the bad value; seats 3 and 4 have no record here.
    EXPECT_EQ(room.world().count<table::obj_d_parent>(), 7) << row.what;
  }
}

}  // namespace
