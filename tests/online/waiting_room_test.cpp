// The lobby and the waiting room of one game World, against a fake game server that sends what a test
// gives it and records what the client sends.

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "online/broad_client.h"
#include "online/choice_panels.h"
#include "online/friend_panels.h"
#include "online/partner_panel.h"
#include "online/lobby.h"
#include "online/waiting_room.h"
#include "protocol/server_messages.h"
#include "shell/back_action.h"
#include "shell/dialogs.h"
#include "shell/options_pictures.h"
#include "shell/style_select.h"
#include "shell/transition.h"
#include "support/harness.h"
#include "support/loopback_server.h"
#include "fake_server_client.h"

namespace {

using online::obj_charInfoBtn;
using online::oBroadClient;
using protocol::Bytes;

// Fixture for every test below. Most tests take a mark with server.received().size(), act on a
// screen, then compare sentSince(mark) with the exact bytes expected, so a byte too many fails
// just as a missing one does. Waits go through pump, whose result says whether the condition came
// true.
class RoomScreens : public online_test::FakeServerClient {
 protected:
  // The room name alone is not enough: a room change still pending or a transition still running
  // also counts as not settled.
  bool settledIn(const char* room) {
    return pump([&] {
      return h.world->room() == room && !h.world->roomChangePending() && !shell::transitionRunning(*h.world);
    });
  }
  // The role is set before the room change because the waiting room builds its controls by it: a
  // guest gets no steppers and no save button. A failed ASSERT in here ends only this helper, so
  // the calling test goes on with the failure recorded.
  void enter(const char* room, int isHost) {
    c->isHost = isHost;
    h.world->room_goto(room);
    ASSERT_TRUE(settledIn(room));
  }
  // What the client sent after the bytes seen so far.
  Bytes sentSince(std::size_t from) {
    // The clamp keeps the iterator inside the buffer: a mark past the end gives an empty result
    // rather than an invalid range.
    const Bytes all = server.received();
    return Bytes(all.begin() + static_cast<std::ptrdiff_t>(std::min(from, all.size())), all.end());
  }
  // Clicks the middle of the first T found, through the harness's mouse input. Where several
  // objects match, as with list rows, this reaches only the first, so other rows have to be looked
  // up by name.
  template <class T>
  void clickOn() {
    T* target = h.world->findFirst<T>();
    ASSERT_NE(target, nullptr);
    const engine::Box box = target->boundingBox();
    h.click((box.left + box.right) / 2, (box.top + box.bottom) / 2);
  }
  // Gives the empty string when no message panel is open, and the caption of the last one visited
  // if there are several.
  std::string message() {
    std::string caption;
    h.world->forEach<shell::oMsgActionPanel>([&](shell::oMsgActionPanel& p) { caption = p.caption; });
    return caption;
  }
  // Waits until the panel is really gone, so a later message() cannot pick up the old caption and
  // pass too early.
  void dismiss() {
    clickOn<shell::oOkBtn>();
    ASSERT_TRUE(pump([&] { return !shell::messageOpen(*h.world); }));
  }
  // Four seats in join order, the local player at `local`, each with seven tiles of its own.
  static protocol::StatusMatchStart matchStart(const protocol::AvatarLook& look, int local) {
    // Seat k gets id 111 * (k + 1) and tiles 7k to 7k + 6, so the four hands hold 0 to 27 with no
    // tile twice. With local = 2, the third seat is id 333, named Marcus, with tiles 14 to 20; the
    // others are Pa, Pb and Pd.
    protocol::StatusMatchStart start;
    for (int k = 0; k < 4; ++k) {
      protocol::Hand hand{};
      for (int j = 0; j < 7; ++j) hand[std::size_t(j)] = static_cast<std::uint8_t>(7 * k + j);
      start.seats.push_back({111 * (k + 1), look, 0, k == local ? "Marcus" : "P" + std::string(1, char('a' + k)), hand});
    }
    return start;
  }
  std::vector<double> cardYs() {
    std::vector<double> ys;
    h.world->forEach<obj_charInfoBtn>([&](obj_charInfoBtn& card) { ys.push_back(card.y); });
    return ys;
  }
};

TEST_F(RoomScreens, EnteringTheWaitingRoomAsksForItAndEmptySeatsMakeNoCard) {
  // The mark is taken before entering, since the request goes out as the screen starts and would
  // otherwise fall before it.
  const std::size_t before = server.received().size();
  enter("room_mPlayWait", 0);
  ASSERT_TRUE(pump([&] { return sentSince(before) == Bytes{8}; })) << "the screen asks for the room on start";
  // The four settings differ from each other, so a mix-up between style, tile set, location and
  // team play shows below. The middle seat, with zeros and no name, is the empty one.
  serve(protocol::StatusWaitRoom{{4, 3, 2, 1}, {{4, 9, "Ana"}, {0, 0, ""}, {5, 12, "Bo"}}});
  ASSERT_TRUE(pump([&] { return h.world->count<obj_charInfoBtn>() == 2; }));
  EXPECT_EQ(cardYs(), (std::vector<double>{160, 270}));
  EXPECT_EQ(h.g().gameStyle, 4);
  EXPECT_EQ(h.g().tileSet, 3);
  EXPECT_EQ(h.g().location, 2);
  EXPECT_EQ(h.g().teamPlay, 1);
  EXPECT_EQ(h.world->findFirst<online::obj_IsPartnered>()->sprite_index, "SprOn");
  EXPECT_EQ(h.world->findFirst<online::obj_wait4playerLbl>()->sprite_index, "label1");
  // The empty seat is skipped only when cards are made. The stored list keeps three strings for
  // each seat, so three seats give nine entries while only two cards stand on the screen.
  EXPECT_EQ(c->allWaitingSprites, (std::vector<std::string>{"4", "9", "Ana", "0", "0", "", "5", "12", "Bo"}));
  EXPECT_FALSE(h.world->exists<online::obj_saveChanges>()) << "a guest has no setup controls";
  EXPECT_FALSE(h.world->exists<online::obj_mplayTileInc>());
  // A guest sees the room's tile set as it is, never locked.
  h.frames(1);
  EXPECT_EQ(h.world->findFirst<shell::object159>()->sprite_index, "sprite250");
}

TEST_F(RoomScreens, ARoomDescriptionElsewhereChangesNothingOnScreen) {
  enter("room_mplayLobby", 0);
  h.g().gameStyle = 0;
  serve(protocol::StatusWaitRoom{{5, 2, 2, 1}, {{4, 9, "Ana"}}});
  // The reply travels behind the room description on the same connection. Once its message is
  // open, the description has been handled too, and the checks for no change cannot pass merely
  // because it had not arrived yet.
  serve(protocol::StatusReply{"after"});
  ASSERT_TRUE(pump([&] { return shell::messageOpen(*h.world); }));
  EXPECT_EQ(h.g().gameStyle, 0);
  EXPECT_EQ(h.g().tileSet, 1);
  EXPECT_FALSE(h.world->exists<obj_charInfoBtn>());
}

// The game ends of 500 and 250 carry points; the client reads them in the style of the room the stream
// last described, whatever the screen did with the description, and the connection stays up.
TEST_F(RoomScreens, GameEndsOfPointStylesKeepTheConnectionWhereverTheRoomWasDescribed) {
  enter("room_mplayLobby", 0);
  for (const std::uint8_t style : {std::uint8_t{4}, std::uint8_t{5}}) {
    serve(protocol::StatusWaitRoom{{style, 1, 1, 0}, {{4, 9, "Ana"}}});
    serve(protocol::StatusGameWon{111, 1, 37});
    serve(protocol::StatusGameBlocked{667, 12, 0});
    // The reply can only be read properly if the two game ends before it were read at their right
    // length. The style in its text keeps the second round from matching the first round's
    // message.
    serve(protocol::StatusReply{"still here " + std::to_string(style)});
    ASSERT_TRUE(pump([&] { return message() == "still here " + std::to_string(style); })) << message();
    dismiss();
  }
  EXPECT_TRUE(h.world->exists<oBroadClient>());
}

TEST_F(RoomScreens, TheHostsSaveChecksBothLocksBeforeTakingOverAndSendsTheWholeChoice) {
  h.g().maxRankEarned = 4;  // sets 1 to 3 and locations 1 and 2 are open
  enter("room_mPlayWait", 1);
  // This description is what the host's choice is compared with: style 1, set 1, location 1, no
  // team play.
  serve(protocol::StatusWaitRoom{{1, 1, 1, 0}, {{4, 9, "Marcus"}}});
  ASSERT_TRUE(pump([&] { return h.world->count<obj_charInfoBtn>() == 1; }));
  auto& set = *h.world->findFirst<shell::object159>();
  auto& map = *h.world->findFirst<shell::obj_map>();
  struct Case {
    int set, location;
    const char* caption;
  };
  // Each row breaks one rule. The second has an open set with a locked location, so it would catch
  // a save that takes over the set before it has checked the location.
  const Case refusals[] = {
      {5, 1, "Dominoes not#available"},
      {2, 3, "Location not#available"},
      {1, 1, "No Changes were#made"},
  };
  for (const Case& refusal : refusals) {
    set.index = refusal.set;
    map.index = refusal.location;
    const std::size_t before = server.received().size();
    clickOn<online::obj_saveChanges>();
    ASSERT_TRUE(pump([&] { return message() == refusal.caption; })) << refusal.caption;
    EXPECT_EQ(h.g().tileSet, 1) << "a refused choice is not taken over: " << refusal.caption;
    EXPECT_EQ(h.g().location, 1) << refusal.caption;
    // A few more frames give a wrongly sent setup time to reach the server before the check that
    // nothing came.
    h.frames(5);
    EXPECT_EQ(sentSince(before), Bytes{}) << refusal.caption;
    dismiss();
  }
  set.index = 3;
  map.index = 2;
  const std::size_t before = server.received().size();
  clickOn<online::obj_saveChanges>();
  ASSERT_TRUE(pump([&] { return message() == "Changes Made"; }));
  // Id 10 is followed by all four settings: the new set 3 and location 2, together with the style
  // 1 and team play 0 that did not change.
  EXPECT_EQ(sentSince(before), (Bytes{10, 1, 3, 2, 0}));
  dismiss();
  // Nothing new since: the same choice again is no change.
  clickOn<online::obj_saveChanges>();
  EXPECT_TRUE(pump([&] { return message() == "No Changes were#made"; }));
}

TEST_F(RoomScreens, TheHostsSteppersWrapAndTheLocationNeverReachesFive) {
  enter("room_mPlayWait", 1);
  auto& set = *h.world->findFirst<shell::object159>();
  auto& map = *h.world->findFirst<shell::obj_map>();
  // Both steppers start at 1. One step down wraps the set to 6 and the location to 4, and one step
  // up from there returns to 1.
  clickOn<online::obj_mplayTileDec>();
  EXPECT_EQ(set.index, 6);
  clickOn<online::obj_mplayTileInc>();
  EXPECT_EQ(set.index, 1);
  clickOn<online::obj_mplayRoomDec>();
  EXPECT_EQ(map.index, 4);
  clickOn<online::obj_mplayRoomInc>();
  EXPECT_EQ(map.index, 1);
  // The host sees its own choice with its lock: set 6 needs rank 9.
  clickOn<online::obj_mplayTileDec>();
  h.frames(1);
  EXPECT_EQ(set.sprite_index, "spr_unlockDomino");
  EXPECT_EQ(h.world->findFirst<shell::obj_tileUnlockNum>()->image_index, 4);
}

TEST_F(RoomScreens, CancellingAHostsChoiceLeavesAJoinThatAsksForAPublicRoom) {
  enter("room_mplayLobby", 0);
  clickOn<online::oHostBtn>();
  ASSERT_TRUE(h.world->exists<online::oRoomTypePanel>());
  EXPECT_EQ(h.g().pauseEvents, 1);
  // The private choice is made first so that Cancel has something to undo: it has to clear the
  // host role and the private flag and give input back.
  clickOn<online::oPrivateGameBtn>();
  EXPECT_EQ(c->roomIsPrivate, 1);
  ASSERT_TRUE(pump([&] { return h.world->exists<online::oPartnerTypePanel>(); }));
  clickOn<online::oCancelBtn>();
  EXPECT_EQ(c->isHost, 0);
  EXPECT_EQ(c->roomIsPrivate, 0);
  EXPECT_EQ(h.g().pauseEvents, 0);
  EXPECT_FALSE(h.world->exists<online::obj_FriendOptionParent>());

  clickOn<online::oJoinBtn>();
  EXPECT_FALSE(h.world->exists<online::oRoomTypePanel>()) << "a join asks no room type";
  clickOn<online::oPartnerBtn>();
  ASSERT_TRUE(settledIn("gameStyleSelect"));
  EXPECT_EQ(h.g().teamPlay, 1);
  h.frames(30);
  const std::size_t before = server.received().size();
  clickOn<shell::obj_gameStyleParent>();  // Quick Game, the first tab: never in partners
  // Waits for the full four bytes before comparing, as they may arrive in parts.
  ASSERT_TRUE(pump([&] { return sentSince(before).size() == 4; }));
  // The two zeros after the style show that neither the team play chosen a moment ago nor the
  // cancelled private choice goes into this join.
  EXPECT_EQ(sentSince(before), (Bytes{7, 3, 0, 0}));
  EXPECT_EQ(h.g().pauseEvents, 1) << "the lock stays until the server answers";

  serve(protocol::StatusRoomMessage{"No open game#found"});
  ASSERT_TRUE(pump([&] { return message() == "No open game#found"; }));
  EXPECT_EQ(h.world->room(), "gameStyleSelect");
}

TEST_F(RoomScreens, APlayerLeavingOnTheWayToTheTableKeepsEverybodyInTheWaitingRoom) {
  enter("room_mPlayWait", 1);
  serve(matchStart({}, 0));
  // The record is 80 strings, 20 for each of the four seats. Reaching that size shows that the
  // match start was taken in and the way to the table has begun.
  ASSERT_TRUE(pump([&] { return c->arrSize == 80; }));
  // Marked only now, so the request made on entering the room is not counted among the two
  // expected below.
  const std::size_t before = server.received().size();
  serve(protocol::StatusPlayerLeft{});
  ASSERT_TRUE(pump([&] { return message() == "A player has#left the match"; }));
  h.frames(300);  // longer than the rewind
  EXPECT_EQ(h.world->room(), "room_mPlayWait");
  // Clearing the seat record and keeping the host role leaves the room as it was before the match
  // start.
  EXPECT_EQ(c->arrSize, 0);
  EXPECT_EQ(c->isHost, 1);
  EXPECT_TRUE(pump([&] { return sentSince(before) == (Bytes{8, 8}); })) << "the room is asked for again, twice";
  dismiss();
  EXPECT_EQ(h.g().pauseEvents, 0);
}

// Back is pressed a frame before the match start arrives: the leave still goes out, and the player
// stays in the lobby with input back rather than being taken to a table it has left.
TEST_F(RoomScreens, LeavingAsTheMatchStartsStaysInTheLobby) {
  enter("room_mPlayWait", 0);
  h.frames(30);
  const std::size_t before = server.received().size();
  serve(matchStart({}, 1));
  // Sleeping runs no frames, so the match start waits unread while Back is pressed. Pumping here
  // instead would let the client handle it first and lose the overlap under test.
  std::this_thread::sleep_for(std::chrono::milliseconds(200));  // in the client's socket by its next frame
  shell::script_backBtnPressed(*h.world);
  ASSERT_TRUE(pump([&] { return c->arrSize == 80; })) << "the match start came before the leave went";
  ASSERT_TRUE(settledIn("room_mplayLobby"));
  EXPECT_TRUE(pump([&] { return sentSince(before) == (Bytes{9, 0}); }));
  h.frames(300);  // longer than the rewind
  EXPECT_EQ(h.world->room(), "room_mplayLobby");
  EXPECT_EQ(h.g().pauseEvents, 0);
}

TEST_F(RoomScreens, BackFromTheStylesForgetsOnlyThePrivateChoice) {
  enter("gameStyleSelect", 1);
  c->roomIsPrivate = 1;
  h.g().teamPlay = 1;
  h.frames(30);
  clickOn<shell::obj_backBtn>();
  ASSERT_TRUE(settledIn("room_mplayLobby"));
  // Back here differs from Cancel on the partner panel, which clears the host role as well. Role
  // and team play survive this one.
  EXPECT_EQ(c->roomIsPrivate, 0);
  EXPECT_EQ(c->isHost, 1);
  EXPECT_EQ(h.g().teamPlay, 1);
}

TEST_F(RoomScreens, BackInTheWaitingRoomLeavesTheRoomAndTheMatchStartFillsTheSeatRecords) {
  enter("room_mPlayWait", 0);
  const protocol::AvatarLook look{1, 2, 3, 1, 4, 5, 6, 2, 0, 0};
  serve(matchStart(look, 2));
  ASSERT_TRUE(pump([&] { return c->arrSize == 80; }));
  EXPECT_EQ(h.g().player_info.size(), 80u);
  // A seat takes 20 strings: the id, ten for the look, one number, the name and seven tiles. Seat
  // 2 therefore starts at 2 * 20 = 40, and its name stands at 40 + 12 = 52.
  EXPECT_EQ(h.g().player_info[40], "333");
  EXPECT_EQ(h.g().player_info[52], "Marcus");
  EXPECT_EQ(h.g().pauseEvents, 1) << "no Back between the match start and the table";
  ASSERT_TRUE(pump([&] { return h.world->room() == "room0"; })) << "the rewind takes everybody to the table";

  enter("room_mPlayWait", 0);
  h.frames(30);
  // Marked after the frames above, so the request sent on entering does not mix with the leave,
  // which is id 9 and a zero.
  const std::size_t before = server.received().size();
  clickOn<online::obj_mplayWaitBack>();
  ASSERT_TRUE(settledIn("room_mplayLobby"));
  EXPECT_TRUE(pump([&] { return sentSince(before) == Bytes{9, 0}; }));
}

}  // namespace

namespace {

// Lists the visible rows in the order the world visits them. The add and remove rows are ListRows
// too and appear among the friends.
std::vector<std::string> rowNames(engine::World& w) {
  std::vector<std::string> names;
  w.forEach<online::ListRow>([&](online::ListRow& r) { names.push_back(r.name); });
  return names;
}

TEST_F(RoomScreens, TheFriendListShowsFourRowsAtATimeAndMovesOneRowAStep) {
  enter("room_mplayLobby", 0);
  ASSERT_TRUE(pump([&] { return h.g().pauseEvents == 0 && h.world->exists<online::oPartnerUp>(); }));
  const std::size_t before = server.received().size();
  clickOn<online::oPartnerUp>();
  ASSERT_TRUE(pump([&] { return sentSince(before) == Bytes{11}; })) << "the list is asked for";
  serve(protocol::StatusFriendList{{"Ana", "Bo", "Cy"}});
  ASSERT_TRUE(pump([&] { return h.world->exists<online::obj_friendPanel>() && h.g().pauseEvents == 0; }));
  EXPECT_FALSE(h.world->exists<online::oHostBtn>()) << "the list takes the lobby's page";
  // The total counts friends only. With the add and remove rows there are five rows for a window
  // of four, so exactly one step down is possible and the remove row starts out hidden.
  EXPECT_EQ(h.world->findFirst<online::obj_friendPanel>()->tot, 3);
  EXPECT_EQ(rowNames(*h.world), (std::vector<std::string>{"Ana", "Bo", "Cy", online::kAddFriendRow}));
  EXPECT_TRUE(h.world->exists<online::object207>());
  EXPECT_FALSE(h.world->exists<online::object208>());

  clickOn<online::object207>();
  ASSERT_TRUE(pump([&] { return h.world->exists<online::object208>(); }));
  EXPECT_EQ(rowNames(*h.world),
            (std::vector<std::string>{"Bo", "Cy", online::kAddFriendRow, online::kRemoveFriendRow}));
  EXPECT_FALSE(h.world->exists<online::object207>()) << "the last row is shown";
  clickOn<online::object208>();
  ASSERT_TRUE(pump([&] { return !h.world->exists<online::object208>(); }));
  EXPECT_EQ(rowNames(*h.world).front(), "Ana");
  EXPECT_TRUE(h.world->exists<online::object207>());

  // A name already listed, typed in any case, is refused here and never sent.
  const std::size_t typed = server.received().size();
  // The typed answer is queued before the click, because the click on the add row is what asks for
  // it.
  h.platform.answers.push_back({true, "bO"});
  online::ListRow* add = nullptr;
  h.world->forEach<online::ListRow>([&](online::ListRow& r) {
    if (r.name == online::kAddFriendRow) add = &r;
  });
  ASSERT_NE(add, nullptr);
  const engine::Box box = add->boundingBox();
  h.click((box.left + box.right) / 2, (box.top + box.bottom) / 2);
  // The caption shows the name as the list spells it, "Bo", not as it was typed.
  ASSERT_TRUE(pump([&] { return message() == "Bo already a friend!"; }));
  h.frames(5);
  EXPECT_TRUE(sentSince(typed).empty());
  dismiss();

  // A new list while scrolled shows the window at the top; one friend is "1 Friend Online".
  serve(protocol::StatusFriendList{{"Ana"}});
  ASSERT_TRUE(pump([&] { return h.world->findFirst<online::obj_friendPanel>()->tot == 1; }));
  // One friend and the two action rows make three, which fit in the window, so there is nothing to
  // step down to.
  ASSERT_TRUE(pump([&] { return rowNames(*h.world).size() == 3; }));
  EXPECT_FALSE(h.world->exists<online::object207>());

  shell::script_backBtnPressed(*h.world);
  ASSERT_TRUE(pump([&] { return h.world->exists<online::oHostBtn>(); })) << "Back makes the lobby's page again";
  EXPECT_FALSE(h.world->exists<online::obj_friendPanel>());
}

}  // namespace
