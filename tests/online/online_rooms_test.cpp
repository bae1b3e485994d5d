// Four game Worlds against the real game server: hosting, joining, the waiting room and the match
// start, driven by pointer input as players give it.

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <memory>
#include <thread>

#include "characters/slot_panel.h"
#include "online/broad_client.h"
#include "online/choice_panels.h"
#include "online/lobby.h"
#include "online/stats_card.h"
#include "online/waiting_room.h"
#include "shell/dialogs.h"
#include "shell/options_pictures.h"
#include "shell/style_select.h"
#include "shell/transition.h"
#include "engine/encoding.h"
#include "online_players.h"
#include "server_accounts.h"
#include "support/server_process.h"
#include "support/tls_test_client.h"
#include "support/harness.h"
#include "server/store/sqlite_storage.h"
#include "table/match_end.h"
#include "rules/ranks.h"
#include "table/seats.h"

namespace {

using namespace online_test;

// Puts four Worlds through room life on a running server: login, hosting, joining, a match and
// leaving. The tests work by pressing buttons in one player's World and then waiting in pump until
// the effect shows in the others, which works because pump gives every World a frame per round.
// enterLobby must come before ask or seat, since both wait for the lobby's buttons. Joins are made
// one after another, so the order of the calls decides who gets which seat, and the checks on the
// seat record rest on that order. giveFigures takes another way in and writes to the server's
// database itself.
class OnlineRooms : public OnlinePlayers {};

TEST_F(OnlineRooms, FourPlayersHostJoinSeeTheHostsSetupAndSitDownAtTheTable) {
  for (auto& p : players) enterLobby(*p);
  Player& host = *players[0];
  seat(host, true);
  EXPECT_EQ(host.client()->isHost, 1);
  EXPECT_TRUE(host.world().exists<online::obj_saveChanges>());
  seat(*players[1], false);
  seat(*players[2], false);
  EXPECT_FALSE(players[1]->world().exists<online::obj_saveChanges>()) << "a guest has no setup controls";
  // Each World builds its own cards from what the server tells it, so the host seeing three does
  // not mean that the guests do. All three counts have to agree before the setup is changed.
  ASSERT_TRUE(pump([&] { return host.cards() == 3 && players[1]->cards() == 3 && players[2]->cards() == 3; }));

  // The host steps to the second tile set and location, both open at the first rank, and saves.
  ASSERT_TRUE(clickOn<online::obj_mplayTileInc>(host));
  // The two steps change the host's own choice. The guests' values are looked at after the save,
  // so the wait below tests the way through the server.
  ASSERT_TRUE(clickOn<online::obj_mplayRoomInc>(host));
  ASSERT_TRUE(clickOn<online::obj_saveChanges>(host));
  ASSERT_TRUE(pump([&] { return shell::messageOpen(host.world()); }));
  // The reference is read at once, while the message is still open. It must not be used after the
  // OK press below, which closes the panel.
  auto& panel = *host.world().findFirst<shell::oMsgActionPanel>();
  EXPECT_EQ(panel.caption, "Changes Made");
  ASSERT_TRUE(pump([&] {
    return players[1]->g().tileSet == 2 && players[1]->g().location == 2 && players[2]->g().tileSet == 2 &&
           players[2]->g().location == 2;
  })) << "the host's setup did not reach the guests";
  ASSERT_TRUE(clickOn<shell::oOkBtn>(host));

  // The fourth seat fills the table: everybody sees four cards, then the table.
  seat(*players[3], false);
  // The fourth player was not in the room when the setup was saved, so a 2 here can only have come
  // with joining.
  EXPECT_EQ(players[3]->g().tileSet, 2) << "a late guest is shown the room's setup";
  // A full table starts the match by itself, and the Worlds do not move on in the same frame. One
  // that has already reached room0 has left its waiting room cards behind, so it counts as having
  // seen the fourth.
  ASSERT_TRUE(pump([&] {
    for (auto& p : players)
      if (!(p->in("room0") || p->cards() == 4)) return false;
    return true;
  }));
  // For the same reason the exact count is checked just for the Worlds still waiting. One already
  // at the table is passed over.
  for (auto& p : players) {
    if (p->in("room_mPlayWait")) {
      EXPECT_EQ(p->cards(), 4) << p->name;
    }
  }
  ASSERT_TRUE(pump([&] {
    for (auto& p : players)
      if (!p->in("room0")) return false;
    return true;
  })) << "the match did not start";
  // Eighty entries for four seats make 20 per seat. The first seat starts at 0 and the third at 2
  // * 20 = 40, with the player's name 12 entries further on.
  for (auto& p : players) EXPECT_EQ(p->g().player_info.size(), 80u) << p->name;
  // Each table deals its own hand from its seat record.
  EXPECT_TRUE(pump([&] {
    for (auto& p : players)
      if (p->g().player1.size() != 7) return false;
    return true;
  })) << "a table dealt no hand";
  // Read in the third player's World on purpose: the record starts with the host's seat, 111,
  // whoever looks at it, and the reader's own seat, 333, stands at 40.
  EXPECT_EQ(players[2]->g().player_info[0], "111");
  EXPECT_EQ(players[2]->g().player_info[12], host.name);
  EXPECT_EQ(players[2]->g().player_info[40], "333");

  // A guest leaves the match: the others go back to wait, three cards each.
  Player& leaver = *players[3];
  // clickOn returns true once the target exists and the pointer has been pressed, even if the game
  // took no notice. The lock and the transition therefore have to be over first, or the press
  // could be lost and the next wait would time out.
  ASSERT_TRUE(pump([&] { return leaver.g().pauseEvents == 0 && !shell::transitionRunning(leaver.world()); }));
  ASSERT_TRUE(clickOn<table::obj_exitBtn>(leaver));
  ASSERT_TRUE(clickWhenReady<shell::oYesBtn>(leaver)) << "pause " << leaver.g().pauseEvents;
  ASSERT_TRUE(pump([&] { return leaver.in("room_mplayLobby"); }));
  // The room and the card count are tested together, because being back in the waiting room does
  // not yet show that the leaver's card is gone.
  ASSERT_TRUE(pump([&] {
    for (int k = 0; k < 3; ++k)
      if (!players[k]->in("room_mPlayWait") || players[k]->cards() != 3) return false;
    return true;
  })) << "the others were not sent back to wait";
  EXPECT_EQ(host.client()->isHost, 1) << "the host stays host";

  // The host leaves: the room is gone for everyone, with the message, back in the lobby.
  ASSERT_TRUE(pump([&] { return host.g().pauseEvents == 0 || shell::messageOpen(host.world()); }));
  if (shell::messageOpen(host.world())) {
    ASSERT_TRUE(clickOn<shell::oOkBtn>(host));
  }
  // Covers both ways through the branch: no message is left and the lock is at zero before the
  // back button is pressed.
  ASSERT_TRUE(pump([&] { return !shell::messageOpen(host.world()) && host.g().pauseEvents == 0; }));
  settle(5);
  ASSERT_TRUE(clickOn<online::obj_mplayWaitBack>(host));
  ASSERT_TRUE(pump([&] { return host.in("room_mplayLobby"); }));
  // Starts at 1 and stops before 3, because the host left by its own choice and the fourth player
  // has been in the lobby since leaving the match.
  for (int k = 1; k < 3; ++k) {
    Player& guest = *players[k];
    ASSERT_TRUE(pump([&] { return guest.in("room_mplayLobby") && shell::messageOpen(guest.world()); }))
        << guest.name;
    EXPECT_EQ(guest.world().findFirst<shell::oMsgActionPanel>()->caption, "Host has left#the match");
  }
}

TEST_F(OnlineRooms, APrivateRoomIsNeverJoinedByMatching) {
  Player& host = *players[0];
  Player& guest = *players[1];
  enterLobby(host);
  enterLobby(guest);
  ask(host, true, true);
  // Waits here without seat, which has no argument for a private room. One card means that the
  // host sits alone.
  ASSERT_TRUE(pump([&] { return host.in("room_mPlayWait") && host.cards() == 1; }));
  EXPECT_EQ(host.client()->roomIsPrivate, 0) << "opening the room clears the choice";
  // The guest asks for the same style of game as the host's room, so the private setting is what
  // keeps the two apart.
  ask(guest, false);
  ASSERT_TRUE(pump([&] { return shell::messageOpen(guest.world()); }));
  EXPECT_TRUE(guest.in("gameStyleSelect"));
  EXPECT_EQ(guest.world().findFirst<shell::oMsgActionPanel>()->caption, "No open game#found");
  // A join that came late would show as a second card. Twenty more rounds give it time to appear
  // before the count is read.
  settle(20);
  EXPECT_EQ(host.cards(), 1);
}

TEST_F(OnlineRooms, AGuestWhoseConnectionDropsLeavesItsSeat) {
  Player& host = *players[0];
  Player& guest = *players[1];
  enterLobby(host);
  enterLobby(guest);
  seat(host, true);
  seat(guest, false);
  ASSERT_TRUE(pump([&] { return host.cards() == 2; }));
  // Destroying the client skips the game's own way of leaving, so the server has to notice the
  // closed connection. From here on guest.client() finds nothing, while the guest's World goes on
  // running.
  guest.world().instance_destroy(*guest.client());  // the socket closes with it
  ASSERT_TRUE(pump([&] { return host.cards() == 1; })) << "the dropped guest's card stayed";
  EXPECT_TRUE(host.in("room_mPlayWait"));
}

}  // namespace

// The figures a character has on the server, as its games wrote them.
void giveFigures(const ServerProcess& server, const std::string& email, const std::string& name, int base, int rank) {
  // Opens the database file in the server's own folder while the server runs. The account must
  // exist already, since the lookup's result is used directly; the fixture's SetUp has made it.
  server::SqliteStorage storage((server.folder() / "server.db").string());
  rules::CharacterChange added;
  // Every figure gets a value of its own, so two swapped fields cannot go unnoticed. With base 30
  // the wins are 1000 * 30 + 234 = 30234, and the others run from 31 to 42.
  added.wins = 1000 * base + 234;
  added.setWins = base + 1, added.wins500 = base + 2, added.wins250 = base + 3, added.gamesLost = base + 4;
  added.setsLost = base + 5, added.lost500 = base + 6, added.lost250 = base + 7, added.blocks = base + 8;
  added.blockWins = base + 9, added.loveGiven = base + 10, added.loveRecieved = base + 11, added.keyWins = base + 12;
  storage.recordGameEnd({{storage.findAccount(email)->id, name, added, {rank, 50}}});
}

TEST_F(OnlineRooms, ASecondPressOnASeatOpensThatPlayersStatsCardWithTheirFigures) {
  // Written before anyone logs in, so the server has the figures from the first login on. Player 2
  // gets base 10 * 3 = 30 and rank 3 * 3 = 9, the numbers expected on the card below.
  for (int k = 0; k < kPlayers; ++k) giveFigures(*server, players[k]->email, players[k]->name, 10 * (k + 1), 3 * (k + 1));
  for (auto& p : players) enterLobby(*p);
  seat(*players[0], true);
  for (int k = 1; k < kPlayers; ++k) seat(*players[k], false);
  ASSERT_TRUE(pump([&] {
    for (auto& p : players)
      if (!p->in("room0") || p->g().player1.size() != 7) return false;
    return true;
  })) << "the match did not start";

  // The host, seat 111, presses the seat across: the third to join, seat 333.
  Player& host = *players[0];
  ASSERT_TRUE(pump([&] { return host.g().pauseEvents == 0 && !shell::transitionRunning(host.world()); }));
  auto* across = host.world().findFirst<table::obj_player3>();
  ASSERT_TRUE(across);
  EXPECT_EQ(across->playerTag, players[2]->name);
  ASSERT_TRUE(clickOn<table::obj_player3>(host));
  EXPECT_EQ(across->show_stats, 1) << "the first press shows the bubble";
  EXPECT_FALSE(host.world().exists<online::oFullCharInfo>());
  ASSERT_TRUE(clickOn<table::obj_player3>(host));
  // The lock is looked at before any wait for the card, so it has to come from the press and not
  // from the server's answer.
  EXPECT_EQ(host.g().pauseEvents, 1) << "the table waits for the card";
  ASSERT_TRUE(pump([&] { return host.world().exists<online::oFullCharInfo>(); })) << "no card came";

  const auto& card = *host.world().findFirst<online::oFullCharInfo>();
  EXPECT_EQ(card.name, players[2]->name);
  EXPECT_EQ(card.nat, std::to_string(players[2]->nation));
  // The order here must match the expected list below: twelve counts after the wins, then the
  // rank, so that the 9 comes last.
  const std::vector<std::string> figures{card.wins,      card.setWins,   card.wins500,  card.wins250,   card.losses,
                                         card.setLosses, card.losses500, card.losses250, card.blocks,   card.blockWins,
                                         card.loveGiven, card.loveTaken, card.keyWins,   card.rank};
  EXPECT_EQ(figures, (std::vector<std::string>{"30234", "31", "32", "33", "34", "35", "36", "37", "38", "39", "40",
                                                "41", "42", "9"}));
  settle(2);
  EXPECT_EQ(card.rankStr, rules::rankTitle(9));
  EXPECT_EQ(host.g().pauseEvents, 1) << "the card holds the table";

  // Close gives the table back.
  ASSERT_TRUE(clickOn<online::oInfoCloseBtn>(host));
  // The reference to the card is dead once this wait ends, so nothing below may read it.
  ASSERT_TRUE(pump([&] { return !host.world().exists<online::oFullCharInfo>(); }));
  EXPECT_EQ(host.g().pauseEvents, 0);
  EXPECT_FALSE(host.world().exists<online::oInfoAddFriendBtn>());
}
