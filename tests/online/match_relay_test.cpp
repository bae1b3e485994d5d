// The table of one online game World driven by a fake game server that sends what a test gives it and
// records what the client sends: the deal, the acknowledgements, relayed moves that fit the table and
// ones that do not, the game's end and the way to the results. The whole match against the real
// server is played by the end-to-end tests.

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "online/broad_client.h"
#include "protocol/server_messages.h"
#include "shell/dialogs.h"
#include "shell/transition.h"
#include "support/harness.h"
#include "support/loopback_server.h"
#include "table/banners.h"
#include "table/match_end.h"
#include "table/seats.h"
#include "table/start_game.h"
#include "fake_server_client.h"

namespace {

using online::oBroadClient;
using protocol::Bytes;

class OnlineTable : public online_test::FakeServerClient {
 protected:
  void SetUp() override {
    FakeServerClient::SetUp();
    if (HasFatalFailure()) return;
    h.world->room_goto("room_mPlayWait");
    ASSERT_TRUE(pump([&] { return h.world->room() == "room_mPlayWait" && !shell::transitionRunning(*h.world); }));
  }
  bool sent(const Bytes& tail) {
    return pump([&] {
      const Bytes all = server.received();
      return all.size() >= tail.size() && std::equal(tail.begin(), tail.end(), all.end() - std::ptrdiff_t(tail.size()));
    });
  }
  table::obj_player_parent& seat(int n) { return *table::seat(*h.world, n); }

  // Seat 111 is the local player with the double six (tiles 21 to 27); 222, 333 and 444 hold 0 to 6,
  // 7 to 13 and 14 to 20.
  static protocol::StatusMatchStart matchStart(int seats = 4) {
    protocol::StatusMatchStart start;
    const char* names[] = {"Marcus", "Bea", "Cid", "Dot"};
    const int firstTile[] = {21, 0, 7, 14};
    for (int k = 0; k < seats; ++k) {
      protocol::Hand hand{};
      for (int j = 0; j < 7; ++j) hand[std::size_t(j)] = static_cast<std::uint8_t>(firstTile[k] + j);
      start.seats.push_back({111 * (k + 1), {1, 2, 3, 1, 4, 5, 6, 2, 0, 0}, 0, names[k], hand});
    }
    return start;
  }

  void sitDownToAQuickGame() {
    serve(protocol::StatusWaitRoom{{3, 1, 1, 0}, {}});
    serve(matchStart());
    ASSERT_TRUE(pump([&] { return h.world->room() == "room0" && h.g().player1.size() == 7; }));
    EXPECT_EQ(seat(2).player, 222);
    EXPECT_EQ(seat(4).playerTag, "Dot");
    ASSERT_TRUE(sent({16, 27, 0, 1})) << "the local hand holds the double six";
    ASSERT_TRUE(pump([&] { return h.g().gameBoard.size() == 2; }));
    ASSERT_TRUE(sent({17, 0, 0, 0})) << "the double six's landing is acknowledged by its holder too";
  }
};

TEST_F(OnlineTable, RelayedMovesThatFitAreShownAndAcknowledgedAndTheRestLeftAlone) {
  sitDownToAQuickGame();
  serve(protocol::StatusTurn{222});
  serve(protocol::StatusTilePlayed{6, 0, 0});  // 0|6 on the top six
  ASSERT_TRUE(pump([&] { return c->moveDomino == 0 && h.g().gameBoard.size() == 4; }));
  EXPECT_EQ(std::vector<int>(h.g().gameBoard.begin(), h.g().gameBoard.end()), (std::vector<int>{0, 6, 6, 6}));
  ASSERT_TRUE(sent({17, 0, 0, 0}));
  const std::size_t acknowledged = server.received().size();

  serve(protocol::StatusTurn{333});
  serve(protocol::StatusPassed{});              // seat 3 holds 1|6: it cannot pass
  serve(protocol::StatusTilePlayed{20, 1, 0});  // 3|5 is not seat 3's
  serve(protocol::StatusTilePlayed{12, 0, 0});  // 1|6 does not match the top 0
  h.frames(60);
  EXPECT_EQ(seat(3).pass, 0);
  EXPECT_EQ(h.g().gameBoard.size(), 4u);
  EXPECT_EQ(server.received().size(), acknowledged) << "nothing that did not fit was acknowledged";

  serve(protocol::StatusTilePlayed{12, 1, 0});  // 1|6 on the bottom six
  ASSERT_TRUE(pump([&] { return h.g().gameBoard.size() == 6 && c->moveDomino == 0; }));
  EXPECT_EQ(h.g().gameBoard.back(), 1);
  ASSERT_TRUE(pump([&] { return server.received().size() == acknowledged + 4; }));
  EXPECT_TRUE(sent({17, 0, 0, 0}));

  serve(protocol::StatusGameWon{333, 0, std::nullopt});
  ASSERT_TRUE(pump([&] { return h.world->exists<table::obj_contBtn>(); }));
  EXPECT_EQ(seat(3).wins, 1);
  for (int n : {1, 2, 4}) EXPECT_EQ(seat(n).losses, 1) << n;
  EXPECT_FALSE(h.world->exists<table::oMplayNextGameMsg>()) << "a quick game ends after one game";
  EXPECT_EQ(table::controller(*h.world)->playMatch, 0);
}

TEST_F(OnlineTable, AMatchStartWithFewerThanFourSeatsIsRefused) {
  serve(protocol::StatusWaitRoom{{3, 1, 1, 0}, {}});
  serve(matchStart(3));
  ASSERT_TRUE(pump([&] { return shell::messageOpen(*h.world); }));
  EXPECT_EQ(h.world->findFirst<shell::oMsgActionPanel>()->caption, "Lost connection#to server");
  EXPECT_NE(h.world->room(), "room0");
}

}  // namespace
