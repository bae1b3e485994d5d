/*
 * Shows social panels by passing sample protocol messages to online::handleServerMessage, as if a
 * server had answered. The message goes to the client already in the world, or to a PreviewClient
 * created when there is none. Each kind of show is tied to the rooms it works in, and any other
 * pairing returns false with no message handled.
 */
#include "tools/screenshot/social_shows.h"

#include "engine/world.h"
#include "online/broad_client.h"
#include "online/partner_panel.h"
#include "online/server_answers.h"
#include "online/waiting_room.h"

namespace tools {
namespace {

// A client as the game holds one once logged in, minus the connection: nothing here is sent.
class PreviewClient : public online::oBroadClient {
 public:
  // Replaces the base class's create without calling it, so only the persistent flag is set here.
  void create() override { persistent = true; }
};

online::oBroadClient& previewClient(engine::World& world) {
  if (auto* client = world.findFirst<online::oBroadClient>()) return *client;
  return world.instance_create<PreviewClient>(0, 0);
}

const std::vector<std::string> kSampleFriends{"Keisha", "Desmond", "Ana", "Tomas", "Lena"};

}  // namespace

// The client is looked up or created before the name and room are checked, so even a call that
// returns false can leave a new one in the world.
bool showSocial(engine::World& world, const std::string& what) {
  online::oBroadClient& client = previewClient(world);
  const bool lobby = world.room() == "room_mplayLobby";
  const bool waiting = world.room() == "room_mPlayWait";
  if (what == "friends" && (lobby || waiting)) {
    // Both buttons are optional; whichever exists has its panel flag set before the list is
    // handled.
    if (auto* button = world.findFirst<online::oPartnerUp>()) button->showPanel = 1;
    if (auto* button = world.findFirst<online::obj_invFriendsBtn>()) button->showPanel = 1;
    online::handleServerMessage(client, protocol::StatusFriendList{kSampleFriends});
    return true;
  }
  if (what == "blocks" && lobby) {
    online::handleServerMessage(client, protocol::StatusBlockList{{"Brutus"}});
    return true;
  }
  if (what == "invitation" && (lobby || waiting)) {
    online::handleServerMessage(client, protocol::StatusGameInvite{"Keisha", "sample-room"});
    return true;
  }
  if (what == "partner-request" && (lobby || waiting)) {
    online::handleServerMessage(client, protocol::StatusPartnerInvite{"Desmond"});
    return true;
  }
  return false;
}

}  // namespace tools
