#include "online/rooms.h"

#include "engine/world.h"
#include "online/account_rooms.h"
#include "online/broad_client.h"
#include "online/lobby.h"
#include "online/online_options.h"
#include "online/stats_card.h"
#include "online/screen_hooks.h"
#include "online/social_rooms.h"
#include "online/waiting_room.h"
#include "shell/dialogs.h"
#include "shell/extensions.h"
#include "shell/lost_connection.h"
#include "shell/transition.h"
#include "table/match_hooks.h"

namespace online {
namespace {

oBroadClient* client(engine::World& world) { return world.findFirst<oBroadClient>(); }

// The style's play button online: host when the lobby chose to, else join.
void requestRoom(engine::World& world) {
  if (oBroadClient* c = client(world)) c->setAlarm(c->isHost == 1 ? 9 : 8, 1);
}

void registerRoomRows() {
  shell::ShellExtensions& ext = shell::extensions();
  ext.requestRoom = requestRoom;
  ext.hostsOnlineRoom = [](engine::World& w) {
    const oBroadClient* c = client(w);
    return c && c->isHost == 1;
  };
  ext.roomStart.set("room_mPlayWait", [](engine::World& w) {
    if (oBroadClient* c = client(w)) c->SendWaitInfo(protocol::MsgWaitInfoRequest::kId);
  });
  // Yes to leaving an online match: the client tells the server, then takes the player to the lobby.
  table::matchHooks().leaveOnlineMatch = [](engine::World& w) {
    if (oBroadClient* c = client(w)) return c->setAlarm(5, 2);
    shell::showLostConnection(w);
    shell::goToRoomPlain(w, common::RoomNumber::room_mplayLogin);
  };
  // The finished match forgets the client's match fields, on the continue button and on Back from the
  // results.
  table::matchHooks().cleanBroadClient = script_CleanBroadClient;
  const shell::RoomAction leaveResults = ext.back.find("game_results");
  ext.back.set("game_results", [leaveResults](engine::World& w) {
    if (w.globals.gameType == static_cast<int>(common::GameType::Online)) script_CleanBroadClient(w);
    if (leaveResults) leaveResults(w);
  });
  // Online, leaving the style screen forgets only the private-room choice.
  const shell::RoomAction leaveStyles = ext.back.find("gameStyleSelect");
  ext.back.set("gameStyleSelect", [leaveStyles](engine::World& w) {
    if (w.globals.gameType == static_cast<int>(common::GameType::Online))
      if (oBroadClient* c = client(w)) c->roomIsPrivate = 0;
    if (leaveStyles) leaveStyles(w);
  });
}

}  // namespace

void registerRooms(engine::RoomRegistry& rooms) {
  registerScreenHooks();
  registerAccountRooms(rooms);
  registerLobbyRoom(rooms);
  registerWaitingRoom(rooms);
  registerOnlineOptionsRoom(rooms);
  registerStatsCardRules();
  registerRoomRows();
  registerSocialRows();
}

}  // namespace online
