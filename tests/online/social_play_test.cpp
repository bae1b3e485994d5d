// Friends, blocks, partners and game invitations end to end: game Worlds against the real game
// server, each player pressing the lists, rows, panels and questions as a person does.

#include <gtest/gtest.h>

#include "online/friend_choices.h"
#include "online/friend_panels.h"
#include "online/partner_panel.h"
#include "online_players.h"
#include "shell/back_action.h"
#include "shell/busy_label.h"

namespace {

using namespace online_test;

// Plays out friendships, blocks, partnerships and invitations between Worlds that share one
// server. The helpers build on each other: row finds a list entry, listsSettled tells when a press
// will reach it, clickRow and typeOnRow press it, and answerShown reads and closes the message
// that follows. partnerUp joins these into the whole exchange between two players. The lists are
// rebuilt after changes, so row pointers are looked up anew before use, and each message must be
// closed before the next step in the same World.
class SocialPlay : public OnlinePlayers {
 protected:
  // The lobby's friend list, opened by the partner panel's friend button.
  void openFriends(Player& p) {
    // The lock is waited for twice: first so that the button takes the press, then so that the
    // list has finished opening and its rows can be used.
    ASSERT_TRUE(pump([&] { return p.world().exists<online::oPartnerUp>() && p.g().pauseEvents == 0; }));
    ASSERT_TRUE(clickOn<online::oPartnerUp>(p));
    ASSERT_TRUE(pump([&] { return p.world().exists<online::obj_friendPanel>() && p.g().pauseEvents == 0; }));
  }
  // Gives null when no row has the name, which the tests also use to see that an entry is gone.
  // The pointer holds only until the list is next rebuilt, so callers should not keep it over a
  // pump.
  online::ListRow* row(Player& p, const std::string& name) {
    online::ListRow* found = nullptr;
    p.world().forEach<online::ListRow>([&](online::ListRow& r) {
      if (r.name == name) found = &r;
    });
    return found;
  }
  void click(Player& p, const engine::Instance& target) {
    const engine::Box box = target.boundingBox();
    p.h.click((box.left + box.right) / 2, (box.top + box.bottom) / 2);
  }
  // Nothing is awaited and no list is about to be rebuilt: a press reaches the rows shown.
  bool listsSettled(Player& p) {
    bool rebuilding = false;
    p.world().forEach<online::oFriendBlockParent>([&](online::oFriendBlockParent& panel) {
      // A running alarm 3 means that the panel is about to replace its rows. One such panel is
      // enough to make the whole answer false.
      rebuilding |= panel.alarmValue(3) > 0;
    });
    const oBroadClient* c = p.client();
    // Both client alarms have to be at rest, below zero. Without a client the answer is false, so
    // a wait on a dropped connection runs out instead of crashing.
    return !rebuilding && c && c->alarm17 < 0 && c->alarm23 < 0 && p.g().pauseEvents == 0 &&
           !shell::busyLabelShown(p.world());
  }
  // Presses the row once the lists have settled.
  void clickRow(Player& p, const std::string& name) {
    ASSERT_TRUE(pump([&] { return listsSettled(p) && row(p, name); })) << name;
    // Looked up once more after the wait, so the click uses the row as it is now.
    click(p, *row(p, name));
  }
  // Presses an action row and types the name into the text dialog it opens.
  void typeOnRow(Player& p, const std::string& rowName, const std::string& typed) {
    ASSERT_TRUE(pump([&] { return row(p, rowName) && listsSettled(p); })) << rowName;
    // Queued before the press, so the answer is already there when the dialog asks for its text.
    p.h.platform.answers.push_back({true, typed});
    click(p, *row(p, rowName));
  }
  // The message the server's answer raised; OK closes it.
  std::string answerShown(Player& p) {
    // The caption is copied before OK closes the panel that holds it. If no message comes, the
    // wait fails and the result is empty, so the caller's comparison fails as well.
    std::string caption;
    EXPECT_TRUE(pump([&] {
      p.world().forEach<shell::oMsgActionPanel>([&](shell::oMsgActionPanel& m) { caption = m.caption; });
      return !caption.empty();
    }));
    EXPECT_TRUE(clickWhenReady<shell::oOkBtn>(p));
    EXPECT_TRUE(pump([&] { return !shell::messageOpen(p.world()); }));
    return caption;
  }
  int friendRows(Player& p) {
    // Counts the two action rows too: an empty list gives 2, and one friend gives 3.
    return p.world().count<online::object206>();
  }
  std::string panelTitleCount(Player& p) {
    // No open panel gives an empty text, which keeps it apart from an open list with "0" friends.
    const auto* panel = p.world().findFirst<online::obj_friendPanel>();
    return panel ? std::to_string(panel->tot) : "";
  }
  // Adds `name` by typed name from the lobby's friend list, which stays open, refreshed.
  void addFriend(Player& p, const std::string& name, const std::string& expected = "Friend#added") {
    // The list has to be open already. The expected text is a parameter so that refusals go the
    // same way as successes.
    typeOnRow(p, online::kAddFriendRow, name);
    EXPECT_EQ(answerShown(p), expected);
    ASSERT_TRUE(pump([&] { return !shell::busyLabelShown(p.world()) && p.g().pauseEvents == 0; }));
  }
  void back(Player& p) {
    ASSERT_TRUE(pump([&] { return p.g().pauseEvents == 0 && !shell::busyLabelShown(p.world()); }));
    ASSERT_TRUE(clickOn<shell::obj_backBtn>(p));
  }
  // `asker` chooses `asked` from its friend list; `asked` says yes. Back in the lobby's page after.
  void partnerUp(Player& asker, Player& asked) {
    // Both players must be in the lobby, and the asker's list must not hold the other yet, since
    // adding a friend twice gives a different message. The asker ends up back on the lobby's page.
    openFriends(asker);
    addFriend(asker, asked.name);
    clickRow(asker, asked.name);
    ASSERT_TRUE(clickWhenReady<online::oPartnerBtn2>(asker));
    // The parameter hides the method of the same name, so this-> is needed to reach it.
    ASSERT_TRUE(this->asked(asked, "Accept " + asker.name + "'s#partner invite?"));
    ASSERT_TRUE(clickWhenReady<shell::oYesBtn>(asked));
    // Both clients have to know the other's name. One side alone would only show that the answer
    // got halfway.
    ASSERT_TRUE(pump([&] {
      return asker.client()->partnerName == asked.name && asked.client()->partnerName == asker.name;
    }));
    ASSERT_TRUE(pump([&] { return !shell::busyLabelShown(asker.world()); })) << "the request's wait ends";
    // Each side gets a message of its own. Both are closed here, as an open one would be in the
    // way of the back button and of whatever the caller does next.
    EXPECT_EQ(answerShown(asked), "You are now#partners");
    EXPECT_EQ(answerShown(asker), "You are now#partners");
    back(asker);
    ASSERT_TRUE(pump([&] { return asker.world().exists<online::oLeavePartner>(); })) << "partnered: the leave button";
  }
  // Leaves the question open, so the caller can go on to press Yes. The whole caption has to
  // match, which also proves who is asking.
  bool asked(Player& p, const std::string& caption) {
    return pump([&] {
      const auto* q = p.world().findFirst<shell::oConfirmActionPanel>();
      return q && q->caption == caption;
    });
  }
};

TEST_F(SocialPlay, FriendsAreAddedRemovedAndBlockedFromTheLobbysLists) {
  Player& ana = *players[0];
  Player& bob = *players[1];
  enterLobby(ana);
  enterLobby(bob);

  openFriends(ana);
  EXPECT_EQ(panelTitleCount(ana), "0");
  EXPECT_EQ(friendRows(ana), 2) << "only the two action rows";
  EXPECT_FALSE(ana.world().exists<online::oHostBtn>()) << "the list takes the lobby's page";

  // Typed in capitals and longer than a name: the first eight letters, a capital and lower case.
  std::string shouted = bob.name + "xyz";
  for (char& c : shouted) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  addFriend(ana, shouted);
  ASSERT_TRUE(pump([&] { return row(ana, bob.name) != nullptr; })) << "the friend's row";
  EXPECT_EQ(panelTitleCount(ana), "1");
  addFriend(ana, bob.name, bob.name + " already a friend!");

  typeOnRow(ana, online::kRemoveFriendRow, bob.name);
  EXPECT_EQ(answerShown(ana), "Friend#removed");
  // Both the missing row and the count of 2 are needed: the rows are absent for a moment during a
  // rebuild too, but then the action rows are not all there.
  ASSERT_TRUE(pump([&] { return row(ana, bob.name) == nullptr && friendRows(ana) == 2; }));
  back(ana);
  ASSERT_TRUE(pump([&] { return !ana.world().exists<online::obj_friendPanel>() && ana.world().exists<online::oHostBtn>(); }))
      << "Back closes the list and brings the lobby's page back";

  // Bob blocks Ana: she can no longer add him, until he unblocks her from his list.
  ASSERT_TRUE(pump([&] { return bob.world().exists<online::oBlockedPlayers>() && bob.g().pauseEvents == 0; }));
  ASSERT_TRUE(clickOn<online::oBlockedPlayers>(bob));
  ASSERT_TRUE(pump([&] { return bob.world().exists<online::obj_blockPanel>() && bob.g().pauseEvents == 0; }));
  EXPECT_EQ(bob.world().findFirst<online::obj_blockPanel>()->tot, 0);
  typeOnRow(bob, online::kBlockRow, ana.name);
  EXPECT_EQ(answerShown(bob), "Character#blocked");
  ASSERT_TRUE(pump([&] { return row(bob, ana.name) != nullptr && bob.g().pauseEvents == 0; }));

  openFriends(ana);
  // The same request succeeded before, so the refusal comes from the block. Her list stays open
  // for the second try at the end.
  addFriend(ana, bob.name, "Cannot add#this character");

  clickRow(bob, ana.name);
  ASSERT_TRUE(asked(bob, "Unblock#" + ana.name + "?"));
  ASSERT_TRUE(clickWhenReady<shell::oYesBtn>(bob));
  EXPECT_EQ(answerShown(bob), "Character#unblocked");
  ASSERT_TRUE(pump([&] { return row(bob, ana.name) == nullptr; }));
  // Succeeds with the same typed name that was refused above, so the block is lifted on the server
  // and not just gone from Bob's list.
  addFriend(ana, bob.name);
}

TEST_F(SocialPlay, AnInvitationBringsAFriendIntoAPrivateRoomAndABlockStopsOne) {
  Player& ana = *players[0];
  Player& bob = *players[1];
  Player& cid = *players[2];
  for (int k = 0; k < 3; ++k) enterLobby(*players[k]);
  // Both friendships are made before the block, because a blocked player could not be added and
  // would have no row to invite from.
  openFriends(ana);
  addFriend(ana, bob.name);
  addFriend(ana, cid.name);
  back(ana);
  ASSERT_TRUE(clickWhenReady<online::oBlockedPlayers>(cid));
  typeOnRow(cid, online::kBlockRow, ana.name);
  EXPECT_EQ(answerShown(cid), "Character#blocked");

  ask(ana, true, true);
  ASSERT_TRUE(pump([&] { return ana.in("room_mPlayWait") && ana.cards() == 1 && ana.g().pauseEvents == 0; }));
  ASSERT_TRUE(clickOn<online::obj_invFriendsBtn>(ana));
  ASSERT_TRUE(pump([&] { return row(ana, cid.name) && row(ana, bob.name) && ana.g().pauseEvents == 0; }));
  // The sender gets the same confirmation whether or not the friend has blocked her, so what
  // happened has to be read in the friend's World.
  const auto invite = [&](const std::string& name) {
    clickRow(ana, name);
    ASSERT_TRUE(clickWhenReady<online::oInvGameBtn>(ana));
    EXPECT_EQ(answerShown(ana), "Game Invitation#Sent");
  };
  invite(cid.name);
  // There is no event to wait for when nothing should arrive. Sixty rounds give a wrongly
  // delivered invitation time to show.
  settle(60);
  EXPECT_FALSE(cid.world().exists<shell::oConfirmActionPanel>()) << "a block stops the invitation";
  invite(bob.name);
  ASSERT_TRUE(asked(bob, "Accept " + ana.name + "'s#game invite?"));
  ASSERT_TRUE(clickWhenReady<shell::oYesBtn>(bob));
  // Bob gets in through his Yes alone, without the join panels, which do not lead to a private
  // room.
  ASSERT_TRUE(pump([&] { return bob.in("room_mPlayWait") && bob.cards() == 2 && ana.cards() == 2; }))
      << "the invited friend sits in the private room";
}

TEST_F(SocialPlay, PartnersChosenFromTheFriendListSitAcrossTheTable) {
  Player& bob = *players[1];
  Player& dee = *players[3];
  for (auto& p : players) enterLobby(*p);
  partnerUp(bob, dee);

  // Bob hosts; the others join in any order, his partner last.
  ask(bob, true, false, true);
  ASSERT_TRUE(pump([&] { return bob.in("room_mPlayWait") && bob.cards() == 1; }));
  // Dee comes last on purpose. Without partners the third to join sits across from the host, so
  // her place at 333 shows that the partnership decided it.
  for (int k : {0, 2, 3}) {
    ask(*players[k], false, false, true);
    // The fourth join fills the table, and the match may start before the waiting room is seen.
    // Either room therefore counts as having joined.
    ASSERT_TRUE(pump([&] { return players[k]->in("room_mPlayWait") || players[k]->in("room0"); })) << k;
  }
  ASSERT_TRUE(pump([&] {
    for (auto& p : players)
      if (!p->in("room0") || p->g().player_info.size() != 80u) return false;
    return true;
  })) << "the match did not start";
  // Every World has to hold the same order. The third seat starts at 40, so its name is at 40 + 12
  // = 52.
  for (auto& p : players) {
    const auto& info = p->g().player_info;
    EXPECT_EQ(info[0], "111");
    EXPECT_EQ(info[12], bob.name);
    EXPECT_EQ(info[40], "333");
    EXPECT_EQ(info[52], dee.name) << "partners across the table";
  }
}

TEST_F(SocialPlay, LeavingAPartnershipAsksNothingAndTellsThePartner) {
  Player& ana = *players[0];
  Player& bob = *players[1];
  enterLobby(ana);
  enterLobby(bob);
  partnerUp(ana, bob);
  // partnerUp returns as soon as the leave button exists, which may be before the lock is
  // released.
  ASSERT_TRUE(pump([&] { return ana.g().pauseEvents == 0; }));
  ASSERT_TRUE(clickOn<online::oLeavePartner>(ana));
  ASSERT_TRUE(pump([&] { return !ana.world().exists<online::oLeavePartner>(); })) << "the button goes";
  EXPECT_TRUE(ana.client()->partnerName.empty());
  // Read after the button has gone, so the partnership has ended without any question being
  // answered.
  EXPECT_FALSE(shell::questionOpen(ana.world()));
  // Bob has pressed nothing, so the message and the emptied name both come from the server's
  // notice.
  EXPECT_EQ(answerShown(bob), ana.name + " has left");
  EXPECT_TRUE(bob.client()->partnerName.empty());
  ASSERT_TRUE(pump([&] { return !bob.world().exists<online::oLeavePartner>(); }));
}

}  // namespace
