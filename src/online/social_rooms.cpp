/*
 * Hooks the lobby and the waiting room into the shell's table of room actions. registerSocialRows
 * wraps the Back action each room already has, and adds a Yes action, an invitation handler and a
 * friend panel lookup. Unblocking and accepting work through oBroadClient: a name or room is
 * stored on it, then one of its alarms is set.
 */
#include "online/social_rooms.h"

#include "engine/world.h"
#include "online/broad_client.h"
#include "online/friend_choices.h"
#include "online/friend_panels.h"
#include "online/lobby.h"
#include "shell/busy_label.h"
#include "shell/dialogs.h"
#include "shell/extensions.h"

namespace online {
namespace {

constexpr const char* kLobby = "room_mplayLobby";
constexpr const char* kWaitingRoom = "room_mPlayWait";

oBroadClient* client(engine::World& world) { return world.findFirst<oBroadClient>(); }

// Back closes an open list panel before it does anything else: the friend panel only once its answer
// is in.
shell::RoomAction closingListsFirst(shell::RoomAction otherwise, bool remakeLobby) {
  // Both values are captured by copy, because the action runs long after this call has returned.
  return [otherwise, remakeLobby](engine::World& w) {
    if (w.exists<obj_friendPanel>()) {
      // While the busy label shows, Back is swallowed: the panel stays and the wrapped action does
      // not run.
      if (shell::busyLabelShown(w)) return;
      w.destroyAll<obj_friendPanel>();
    } else if (w.exists<obj_blockPanel>()) {
      w.destroyAll<obj_blockPanel>();
    } else {
      if (otherwise) otherwise(w);
      return;
    }
    if (remakeLobby) makeLobbyPage(w);
  };
}

// Yes on a question of these rooms: a new partner asked for, or a character unblocked.
shell::RoomAction answeringQuestions(bool unblocks) {
  return [unblocks](engine::World& w) {
    const shell::oConfirmActionPanel* question = w.findFirst<shell::oConfirmActionPanel>();
    oBroadClient* c = client(w);
    if (question && c) {
      const auto cond = static_cast<shell::ConfirmCondition>(question->cond);
      if (cond == shell::ConfirmCondition::ChangePartner) choosePartner(w, question->input);
      if (unblocks && cond == shell::ConfirmCondition::UnblockPlayer) {
        // The name is copied before closeDialogs below ends the question.
        c->friendLookUp = question->input;
        c->alarm25 = 2;
      }
    }
    w.globals.pauseEvents = 0;
    shell::closeDialogs(w);
  };
}

void acceptInvitation(engine::World& w, shell::ConfirmCondition cond, const std::string& input,
                      const std::string& roomID) {
  oBroadClient* c = client(w);
  if (!c || w.globals.userName.empty()) return;
  c->friendLookUp = input;
  if (cond == shell::ConfirmCondition::AcceptGameInvite) {
    c->script_CleanBroad();
    c->roomToJoin = roomID;
    w.globals.pauseEvents = 1;
    shell::showBusyLabel(w);
    c->alarm19 = 2;
  } else if (cond == shell::ConfirmCondition::AcceptPartnerInvite) {
    w.globals.pauseEvents = 0;
    c->alarm21 = 2;
  }
}

}  // namespace

void registerSocialRows() {
  shell::ShellExtensions& ext = shell::extensions();
  // The existing action is looked up before it is replaced, so registerWaitingRoom has to run
  // earlier or leaving the room would not be part of the wrapper.
  ext.back.set(kLobby, closingListsFirst(ext.back.find(kLobby), true));
  ext.back.set(kWaitingRoom, closingListsFirst(ext.back.find(kWaitingRoom), false));
  ext.yes.set(kLobby, answeringQuestions(true));
  ext.yes.set(kWaitingRoom, answeringQuestions(false));
  ext.invite = acceptInvitation;
  ext.friendOptionPanel = [](engine::World& w) -> engine::Instance* { return w.findFirst<object261>(); };
}

}  // namespace online
