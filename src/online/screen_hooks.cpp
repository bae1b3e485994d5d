/*
 * Puts online play behind the shell's shared action tables, so a screen can call a table entry
 * without knowing the client. The request entries find the oBroadClient in the world and start one
 * of its timers; nothing is sent from here. The rows for rankingInfo and room4 wrap whatever
 * action the tables already hold, so the offline actions must be registered before
 * registerScreenHooks runs.
 */
#include "online/screen_hooks.h"

#include "characters/ranking_delete.h"
#include "characters/slot_panel.h"
#include "engine/world.h"
#include "online/broad_client.h"
#include "shell/busy_label.h"
#include "shell/dialogs.h"
#include "shell/extensions.h"
#include "shell/lost_connection.h"
#include "shell/transition.h"

namespace online {
namespace {

bool online(const engine::World& world) {
  return world.globals.gameType == static_cast<int>(common::GameType::Online);
}

// Arms one of the client's requests; with no client the player is told the connection is gone.
template <class Arm>
void withClient(engine::World& world, Arm&& arm) {
  // The return ends the function once the client is found, so the lines below run only when there
  // is none.
  if (auto* client = world.findFirst<oBroadClient>()) return arm(*client);
  shell::hideBusyLabel(world);
  shell::closeDialogs(world);
  shell::showLostConnection(world);
}

// The look is read from the panel of the slot in charCreate; without such a panel nothing is
// armed. The values are copied to the client before its timer starts, so they are in place when it
// fires.
void selectCharacter(engine::World& world) {
  const characters::obj_statsPanel* panel = characters::slotPanel(world, world.globals.charCreate);
  if (!panel) return;
  withClient(world, [&](oBroadClient& client) {
    client.skinTone = panel->skinTone_, client.avatarChin = panel->avatarChin_, client.avatarEye = panel->avatarEye_;
    client.avatarEyebrow = panel->avatarEyebrow_, client.avatarMouth = panel->avatarMouth_;
    client.avatarNose = panel->avatarNose_, client.avatarHair = panel->avatarHair_;
    client.avatarHairColour = panel->avatarHairColour_, client.avatarShades = panel->avatarShades_;
    client.avatarHat = panel->avatarHat_;
    client.setAlarm(1, 2);
  });
}

void deleteOnline(engine::World& world) {
  // Input is locked and the label shown before the client is looked up; if there is no client,
  // withClient takes the label down again.
  world.globals.pauseEvents = 1;
  shell::showBusyLabel(world, shell::kBusyUpdating);
  shell::closeDialogs(world);
  withClient(world, [](oBroadClient& client) { client.alarm14 = 2; });
}

void registerCharacterRequests() {
  shell::OnlineRequests& requests = shell::extensions().online;
  requests.clientExists = [](engine::World& w) { return w.exists<oBroadClient>(); };
  requests.slotList = [](engine::World& w, int slot) {
    auto* client = w.findFirst<oBroadClient>();
    // Slots run from 1 to 3; another number, or no client, gives an empty list.
    return client && slot >= 1 && slot <= 3 ? client->slotList(slot) : std::vector<std::string>{};
  };
  requests.selectCharacter = selectCharacter;
  requests.createCharacter = [](engine::World& w) { withClient(w, [](oBroadClient& c) { c.alarm13 = 2; }); };
  requests.saveExtras = [](engine::World& w) { withClient(w, [](oBroadClient& c) { c.setAlarm(3, 2); }); };
  shell::extensions().requestCharacterList = [](engine::World& w) {
    withClient(w, [](oBroadClient& c) { c.alarm12 = 2; });
  };
  shell::extensions().busyLabelTimer = replaceClient;

  shell::RoomActionTable& yes = shell::extensions().yes;
  // The action held so far is captured by value before set replaces it. Online the row returns
  // early, so that action runs only offline.
  const shell::RoomAction deleteSaved = yes.find("rankingInfo");
  yes.set("rankingInfo", [deleteSaved](engine::World& w) {
    if (online(w)) return deleteOnline(w);
    if (deleteSaved) deleteSaved(w);
  });
}

// Leaving the slots screen online logs out: the session ends with the account, so no message of the
// server can reach the single play that may follow.
void registerBackRows() {
  shell::RoomActionTable& back = shell::extensions().back;
  const shell::RoomAction leaveSlots = back.find("room4");
  back.set("room4", [leaveSlots](engine::World& w) {
    // The logout comes before the captured action, which runs in both kinds of game.
    if (online(w)) logOut(w);
    if (leaveSlots) leaveSlots(w);
  });
  // This row wraps nothing: it resets the chosen character's state and goes back to the slots
  // screen itself.
  back.set("room_mplayLobby", [](engine::World& w) {
    if (auto* client = w.findFirst<oBroadClient>()) {
      client->skinTone = client->avatarChin = client->avatarEye = client->avatarMouth = 0;
      client->avatarHair = client->avatarHairColour = 0;
    }
    common::GlobalState& g = w.globals;
    g.userName.clear();
    g.charCreate = 0;
    g.nationality = 1;
    g.tileSet = 1;
    g.rank = 0;
    shell::goToRoom(w, shell::TransitionSlot::LeftRight, common::RoomNumber::room4);
  });
}

}  // namespace

void registerScreenHooks() {
  registerCharacterRequests();
  registerBackRows();
}

}  // namespace online
