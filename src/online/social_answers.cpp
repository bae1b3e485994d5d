/*
 * Answers the server's messages about friends, blocked players, invitations and partners,
 * according to the room the player is in. A change to a list does not edit the client's copy: it
 * shows the server's words and starts a client timer under a busy label, and the list answer then
 * replaces the copy and refreshes or opens the panel. Invitations pass through offer, which
 * chooses between a question and a toast. Partner news also starts timers on the partner panels.
 */
#include "online/social_answers.h"

#include "engine/world.h"
#include "online/broad_client.h"
#include "online/friend_panels.h"
#include "online/partner_panel.h"
#include "online/waiting_room.h"
#include "shell/busy_label.h"
#include "shell/dialogs.h"
#include "shell/room_numbers.h"
#include "table/banners.h"

namespace online {
namespace {

using common::RoomNumber;

bool inRoom(const engine::World& world, RoomNumber room) { return world.room() == shell::roomName(room); }

bool inListRoom(const engine::World& world) {
  return inRoom(world, RoomNumber::room_mplayLobby) || inRoom(world, RoomNumber::room_mPlayWait);
}

void show(engine::World& world, const std::string& text,
          shell::GameRoomCondition condition = shell::GameRoomCondition::PanelDefault) {
  // Open dialogs are closed first, so the new message is not closed along with them.
  shell::closeDialogs(world);
  shell::openMessage(world, text, condition);
}

// While a dialog is up the lock is left as it is, so a list arriving behind a message does not
// give input back too early.
void releaseLockUnlessDialog(engine::World& world) {
  if (!world.exists<shell::obj_ActionParent>()) world.globals.pauseEvents = 0;
}

void armPartnerPanel(engine::World& world, int timer) {
  world.forEach<ObjPartnerInfo>([&](ObjPartnerInfo& panel) { panel.setAlarm(timer, 2); });
}

// Where an invitation may be put to the player: a question on a screen with a hidden busy label, a
// toast at the table; anywhere else, or behind a busy label, it is dropped.
void offer(engine::World& world, const std::string& question, const std::string& toast, shell::ConfirmCondition cond,
           const std::string& inviter, const std::string& roomId) {
  // With no character name set, an invitation is dropped before any screen is looked at.
  if (world.globals.userName.empty()) return;
  // A screen counts as able to ask when it has a busy label object, shown or not. A shown label
  // means that a request is running, and the invitation is dropped without falling through to the
  // toast.
  if (world.exists<shell::obj_loadLbl>()) {
    if (shell::busyLabelShown(world)) return;
    shell::oConfirmActionPanel& asked = shell::openQuestion(world, question, cond);
    // The inviter and the room are kept on the question itself, so a later invitation does not
    // change what this one refers to.
    asked.input = inviter;
    asked.roomID = roomId;
  } else if (inRoom(world, RoomNumber::room0)) {
    table::showToast(world, toast);
  }
}

}  // namespace

// At the table the answer is the stats card's: its message, once closed, lets the card's buttons work
// again; the friend list is not asked for there.
void answer(oBroadClient& client, const protocol::StatusFriendChange& change) {
  engine::World& w = client.world();
  if (inListRoom(w)) {
    show(w, change.message);
    // The label goes up after the message, since show closes the dialogs before it opens its own.
    shell::showBusyLabel(w);
    client.alarm17 = 2;
  } else if (inRoom(w, RoomNumber::room0)) {
    show(w, change.message, shell::GameRoomCondition::CardReply);
  }
}

void answer(oBroadClient& client, const protocol::StatusFriendList& list) {
  engine::World& w = client.world();
  client.sprites = static_cast<int>(list.names.size());
  // Outside the two list rooms only the count in sprites is taken; the stored names stay as they
  // were.
  if (!inListRoom(w)) return;
  client.myFriendLlist = list.names;
  shell::hideBusyLabel(w);
  releaseLockUnlessDialog(w);
  // A panel already open is refreshed by its timer 3, so no second one is opened.
  if (obj_friendPanel* panel = w.findFirst<obj_friendPanel>()) return panel->setAlarm(3, 2);
  // With no panel open, one appears only if a button asked for it through showPanel. The flag is
  // cleared before opening, so the next list does not open the panel again.
  if (obj_invFriendsBtn* invite = w.findFirst<obj_invFriendsBtn>(); invite && invite->showPanel == 1) {
    invite->showPanel = 0;
    openFriendPanel(w);
  } else if (oPartnerUp* partnerUp = w.findFirst<oPartnerUp>(); partnerUp && partnerUp->showPanel == 1) {
    partnerUp->showPanel = 0;
    openFriendPanel(w);
  }
}

void answer(oBroadClient& client, const protocol::StatusBlockChange& change) {
  engine::World& w = client.world();
  if (!inRoom(w, RoomNumber::room_mplayLobby)) return;
  show(w, change.message);
  shell::showBusyLabel(w);
  client.alarm23 = 2;
}

void answer(oBroadClient& client, const protocol::StatusBlockList& list) {
  engine::World& w = client.world();
  client.sprites = static_cast<int>(list.names.size());
  if (!inRoom(w, RoomNumber::room_mplayLobby)) return;
  client.myBlockList = list.names;
  shell::hideBusyLabel(w);
  releaseLockUnlessDialog(w);
  if (obj_blockPanel* panel = w.findFirst<obj_blockPanel>()) return panel->setAlarm(3, 2);
  // No flag is consulted here: in the lobby a block list opens the panel whenever none is open.
  openBlockPanel(w);
}

// Handled as a list of no names, which empties the stored list and still refreshes or opens the
// panel.
void answer(oBroadClient& client, const protocol::StatusBlockListEmpty&) { answer(client, protocol::StatusBlockList{}); }

void answer(oBroadClient& client, const protocol::StatusGameInvite& invite) {
  offer(client.world(), "Accept " + invite.inviterName + "'s#game invite?", invite.inviterName + " sent a game invite",
        shell::ConfirmCondition::AcceptGameInvite, invite.inviterName, invite.roomId);
}

void answer(oBroadClient& client, const protocol::StatusPartnerInvite& invite) {
  offer(client.world(), "Accept " + invite.inviterName + "'s#partner invite?",
        invite.inviterName + " sent a partner invite", shell::ConfirmCondition::AcceptPartnerInvite,
        invite.inviterName, "");
}

// The partnership's answer also ends the wait of the one who asked.
void answer(oBroadClient& client, const protocol::StatusPartnered& partnered) {
  engine::World& w = client.world();
  // The name is kept because the answer to the partner's leaving builds its text from it.
  client.partnerName = partnered.partnerName;
  shell::hideBusyLabel(w);
  armPartnerPanel(w, 0);
  if (inRoom(w, RoomNumber::room0))
    table::showToast(w, "Partnered with " + partnered.partnerName);
  else
    show(w, partnered.message);
}

void answer(oBroadClient& client, const protocol::StatusPartnerLeft&) {
  engine::World& w = client.world();
  // No stored name means no partnership to end, so a repeated message shows nothing.
  if (client.partnerName.empty()) return;
  armPartnerPanel(w, 1);
  const std::string text = client.partnerName + " has left";
  if (inRoom(w, RoomNumber::room0))
    table::showToast(w, text);
  else
    show(w, text);
  // Cleared last, after the text has been built from it.
  client.partnerName.clear();
}

}  // namespace online
