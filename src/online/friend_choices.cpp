/*
 * Carries out what a player picks in a friend choice panel: add, remove, invite or partner. The
 * shared act() takes the character's name from the open panel and hands it to the button's own
 * action. That action stores the name in the client's friendLookUp and sets one of the client's
 * alarms to 2, so the request is not sent from here. Your own name is refused with a message for
 * all but the invite.
 */
#include "online/friend_choices.h"

#include "engine/world.h"
#include "online/broad_client.h"
#include "shell/busy_label.h"
#include "shell/sound_effects.h"

namespace online {
namespace {

oBroadClient* client(engine::World& world) { return world.findFirst<oBroadClient>(); }

void tell(engine::World& world, const std::string& caption) {
  shell::closeDialogs(world);
  shell::openMessage(world, caption);
}

}  // namespace

void FriendChoicePanel::destroy() {
  ChoicePanel::destroy();
  world().globals.pauseEvents = 0;
}

void FriendChoicePanel::alarm(int timer) {
  if (timer == 0) instance_destroy();
}

void object261::createButtons() {
  addButton<oAddFriendBtn>(0);
  addButton<oParterBtn>(1);
  addButton<oCancelBtn>(2);
}

void oFriendOptionPanel::createButtons() {
  addButton<oPartnerBtn2>(0);
  addButton<oRemoveFriendBtn>(1);
  addButton<oCancelBtn>(2);
}

void oFriendFullOptPanel::createButtons() {
  addButton<oPartnerBtn3>(0);
  addButton<oInvGameBtn>(1);
  addButton<oRemoveFriendBtn2>(2);
  addButton<oCancelBtn>(3);
}

void FriendChoiceButton::act() {
  engine::World& w = world();
  shell::script_btnClick(w);
  // Takes the first panel found, so the name is certain to be the right one only while a single
  // friend panel is open.
  const FriendChoicePanel* panel = w.findFirst<FriendChoicePanel>();
  if (!panel) return;
  const std::string cname = panel->cname;  // the panel may close before the action is done
  act(cname);
}

void oAddFriendBtn::act(const std::string& cname) {
  engine::World& w = world();
  // This return skips destroyAll below, so a refusal does not close the panel here.
  if (cname == w.globals.userName) return tell(w, "Cannot add your#character");
  if (oBroadClient* c = client(w)) {
    c->friendLookUp = cname;
    c->alarm15 = 2;
  }
  w.destroyAll<FriendChoicePanel>();
}

void RemoveFriendButton::act(const std::string& cname) {
  engine::World& w = world();
  if (cname == w.globals.userName) return tell(w, "Cannot choose#your character");
  shell::showBusyLabel(w);
  if (oBroadClient* c = client(w)) {
    c->friendLookUp = cname;
    c->alarm16 = 2;
  }
  w.destroyAll<FriendChoicePanel>();
}

void oInvGameBtn::act(const std::string& cname) {
  engine::World& w = world();
  if (oBroadClient* c = client(w)) {
    c->friendLookUp = cname;
    c->alarm18 = 2;
  }
  w.destroyAll<FriendChoicePanel>();
}

void PartnerChoiceButton::act(const std::string& cname) {
  engine::World& w = world();
  // The panel goes first because its destroy() clears the lock, which should not happen after a
  // message or question has opened.
  w.destroyAll<FriendChoicePanel>();
  oBroadClient* c = client(w);
  if (cname == w.globals.userName) return tell(w, "Cannot choose your#character");
  if (!c) return;
  if (cname == c->partnerName) return tell(w, "Already partnered#with " + c->partnerName);
  if (!c->partnerName.empty()) {
    shell::oConfirmActionPanel& question = shell::openQuestion(
        w, "Already partnered up!#Leave " + c->partnerName + "?", shell::ConfirmCondition::ChangePartner);
    // The new name waits in the question, and friendLookUp stays unchanged until choosePartner()
    // runs.
    question.input = cname;
    return;
  }
  choosePartner(w, cname);
}

void choosePartner(engine::World& world, const std::string& cname) {
  if (oBroadClient* c = client(world)) {
    c->friendLookUp = cname;
    c->alarm20 = 2;
  }
}

}  // namespace online
