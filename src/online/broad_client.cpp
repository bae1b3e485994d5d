/*
 * Holds the game-server connection and turns requests from other objects into messages. Each frame
 * beginStep polls the socket, whose handlers send the login, pass bytes through the message stream
 * or end the client; endStep then runs the stats countdown and the frame counters, and alarm
 * serves the numbered timers. Callers must fill the fields a request uses before arming its timer
 * or counter, because they are read when it fires. Destroying the client wipes the account values
 * in the globals.
 */
#include "online/broad_client.h"

#include "engine/world.h"
#include "online/partner_panel.h"
#include "online/server_answers.h"
#include "online/stats_card.h"
#include "shell/busy_label.h"
#include "shell/cursor_mask.h"
#include "shell/dialogs.h"
#include "shell/lost_connection.h"
#include "shell/room_numbers.h"
#include "shell/transition.h"
#include "table/clean_up.h"
#include "table/glide.h"

namespace online {

namespace {
constexpr int kBufferBytes = 256;
}

oBroadClient::oBroadClient(std::string host, int port, std::string trustedCaFile)
    : host_(std::move(host)), port_(port), trustedCaFile_(std::move(trustedCaFile)) {}

oBroadClient::~oBroadClient() = default;

void oBroadClient::create() {
  // The client has to outlast room changes, since the session spans the login, the lobby and the
  // table.
  persistent = true;
  buff.reserve(kBufferBytes);
  pingbuff.reserve(kBufferBytes);
  // The handlers capture this client, so the connection must not outlive it; it is owned here and
  // released in destroy.
  engine::TcpHandlers handlers{[this] { connected(); },
                               [this](std::span<const std::uint8_t> bytes) { received(bytes); },
                               [this](const std::string&) { closed(); }};
  bclient = std::make_unique<engine::TcpConnection>(world(), host_, port_, trustedCaFile_, std::move(handlers));
}

// The logout: the account values go, the lock, the room and the rest of the state stay as they are.
void oBroadClient::destroy() {
  auto& g = world().globals;
  g.loginName.clear();
  g.userName.clear();
  g.pwd.clear();
  g.charCreate = 0;
  g.maxRankEarned = 1;
  g.servCond = kServCondNone;
  g.tileSet = 1;
  g.location = 1;
  bclient.reset();
}

void oBroadClient::beginStep() {
  if (bclient) bclient->poll();
}

void oBroadClient::connected() {
  everConnected_ = true;
  if (world().globals.servCond == kServCondPasswordLogin) SendLoginName(protocol::MsgLogin::kId);
}

void oBroadClient::received(std::span<const std::uint8_t> bytes) {
  stream_.feed(bytes);
  // One batch of bytes can hold several messages or only part of one, so the loop runs until the
  // stream has no complete message left. alive is asked again each time, because handling a
  // message may end this client.
  while (alive()) {
    const auto message = stream_.next();
    if (!message) break;
    handleServerMessage(*this, *message);
  }
  // The two ends no longer agree where messages start: nothing more from this server can be trusted.
  if (alive() && stream_.error() && bclient->open()) network_fail();
}

void oBroadClient::closed() {
  // A fatal answer that came before the close has already told the player why.
  if (!alive() || failed_) return;
  // A connection that had been up ends as a lost connection. One that was not made only gets a
  // message, and the client goes at once.
  if (everConnected_) return network_fail();
  shell::hideBusyLabel(world());
  shell::closeDialogs(world());
  shell::openMessage(world(), kUnableToConnect);
  instance_destroy();
}

void oBroadClient::network_fail() {
  // Later sends of the same frame fail too; the player is told once.
  if (failed_) return;
  engine::World& w = world();
  // Marks the client as failed before the socket is closed, so a close reported during that call
  // finds failed_ set and adds no second message.
  finish();
  if (bclient) bclient->close();
  stopTable(w);
  shell::closeDialogs(w);
  shell::showLostConnection(w);
}

void oBroadClient::finish() {
  failed_ = true;
  setAlarm(7, 2);
}

void oBroadClient::script_CleanBroad() {
  isHost = roomIsPrivate = serverStatus = arrSize = currentTurn = winner = 0;
  locX = angle = dObj = moveDomino = 0;
  domObj = 0;
}

void script_CleanBroadClient(engine::World& world) {
  if (auto* client = world.findFirst<oBroadClient>()) client->script_CleanBroad();
}

void logOut(engine::World& world) { world.destroyAll<oBroadClient>(); }

void replaceClient(engine::World& world) {
  common::GlobalState& g = world.globals;
  // These must be copies: the logout clears the strings and resets servCond, so references would
  // come back empty. They are put back before the new client is created.
  const std::string loginName = g.loginName, pwd = g.pwd;
  const int servCond = g.servCond;
  logOut(world);
  g.loginName = loginName;
  g.pwd = pwd;
  g.servCond = servCond;
  world.instance_create<oBroadClient>(0, 0, g.bconnectip, g.bconnectport, g.trustedCa);
}

std::vector<std::string>& oBroadClient::slotList(int slot) {
  // Any number other than 1 or 2 gives the third list.
  return slot == 1 ? slot1 : slot == 2 ? slot2 : slot3;
}

void oBroadClient::pauseInput() { world().globals.pauseEvents = 1; }

void oBroadClient::endStep() {
  if (moveDomino == 1) table::script_moveDomino(world(), *this, 0);
  // Counts down only while positive, so the idle -1 stays put and reaching 0 reports once.
  if (statsAnswerDue > 0 && --statsAnswerDue == 0) statsUnanswered();
  std::array<int*, 14> counters{&alarm12, &alarm13, &alarm14, &alarm15, &alarm16, &alarm17, &alarm18, &alarm19,
                                &alarm20, &alarm21, &alarm22, &alarm23, &alarm24, &alarm25};
  const std::array<int, 14> numbers{12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25};
  // The two arrays are paired by position, so they must keep the same order and length. The loop
  // stops as soon as a fired request has ended the client.
  for (std::size_t k = 0; k < counters.size() && alive(); ++k) {
    int& counter = *counters[k];
    // A counter set to 2 goes to 1, then 0, and fires on the third pass; one set to 0 fires on the
    // next pass.
    if (counter > 0) {
      --counter;
    } else if (counter == 0) {
      // Set to idle before firing, so that a request may arm its own counter again without being
      // overwritten.
      counter = -1;
      fireCounter(numbers[k]);
    }
  }
}

void oBroadClient::fireCounter(int counter) {
  switch (counter) {
    case 12:
      pauseInput();
      // The name is dropped only after a successful send; the cases below treat friendLookUp and
      // roomToJoin the same way.
      if (SendCharsRequest(protocol::MsgCharsRequest::kId)) partnerName.clear();
      break;
    case 13:
      pauseInput();
      SendCreateChar(protocol::MsgCreateChar::kId);
      break;
    case 15:
      pauseInput();
      if (SendFriendStatus(protocol::MsgAddFriend::kId)) friendLookUp.clear();
      break;
    case 16:
      pauseInput();
      if (SendFriendStatus(protocol::MsgRemoveFriend::kId)) friendLookUp.clear();
      break;
    case 17:
      pauseInput();
      RequestFriendList(protocol::MsgFriendListRequest::kId);
      break;
    case 18:
      pauseInput();
      if (SendFriendStatus(protocol::MsgGameInvite::kId)) {
        friendLookUp.clear();
        shell::closeDialogs(world());
        shell::openMessage(world(), "Game Invitation#Sent");
      }
      break;
    case 19:
      pauseInput();
      if (SendAcceptInv(protocol::MsgAcceptGameInvite::kId)) roomToJoin.clear();
      break;
    case 20:
      pauseInput();
      shell::showBusyLabel(world());
      partnerName.clear();
      if (SendFriendStatus(protocol::MsgPartnerRequest::kId)) friendLookUp.clear();
      break;
    case 21:
      if (SendFriendStatus(protocol::MsgAcceptPartner::kId)) friendLookUp.clear();
      break;
    case 22:
      if (RequestFriendList(protocol::MsgLeavePartner::kId)) {
        partnerName.clear();
        world().forEach<ObjPartnerInfo>([](ObjPartnerInfo& panel) { panel.setAlarm(1, 2); });
      }
      break;
    case 23:
      // Here, and for blocking and unblocking, input is paused only once the send has gone out.
      if (RequestFriendList(protocol::MsgBlockListRequest::kId)) pauseInput();
      break;
    case 24:
    case 25:
      if (SendFriendStatus(counter == 24 ? protocol::MsgBlockChar::kId : protocol::MsgUnblockChar::kId)) {
        friendLookUp.clear();
        pauseInput();
      }
      break;
    case 14:
      pauseInput();
      SendDeleteChar(protocol::MsgDeleteChar::kId);
      break;
    default:
      break;
  }
}

void oBroadClient::alarm(int timer) {
  auto& g = world().globals;
  switch (timer) {
    case 0:
      // Each successful send arms the next, so a failed one ends the chain.
      if (SendBroadKeepAlive()) setAlarm(0, kKeepAliveFrames);
      break;
    case 1:
      // The lobby is entered only if the chosen character was sent.
      if (SendCharName(protocol::MsgSelectChar::kId)) shell::goToRoomPlain(world(), common::RoomNumber::room_mplayLobby);
      break;
    case 2:
      if (SendGameSetup(protocol::MsgGameSetup::kId, g.gameStyle, g.tileSet, g.location, g.teamPlay == 1 ? 1 : 0)) {
        shell::closeDialogs(world());
        pauseInput();
        shell::openMessage(world(), "Changes Made");
      }
      break;
    case 3:
      SendUpdateChar(protocol::MsgUpdateExtras::kId);
      break;
    case 4:
      SendChangePwd(protocol::MsgChangePassword::kId);
      break;
    case 5:
      // The leave goes out before the local state is cleared; if the send fails, the room state is
      // left alone and network_fail takes over.
      if (sendJoinKey(protocol::MsgLeaveRoom::kId, 0)) {
        script_CleanBroad();
        if (world().room() == shell::roomName(common::RoomNumber::room0)) {
          table::script_cleanUp(world());
          g.roomNext = 9;
        }
        // A match start that came while the leave was on its way set off for the table and took the
        // lock until it got there: the player has left, so neither is wanted any more.
        if (shell::callOffTable(world())) g.pauseEvents = 0;
        shell::goToRoomPlain(world(), common::RoomNumber::room_mplayLobby);
      }
      break;
    case 6:
      // canPose is read when the timer fires, not when the request was made.
      SendKey(protocol::MsgDoubleSix::kId, 27, 0, canPose == 1 ? 1 : 0);
      break;
    case 7:
      instance_destroy();
      break;
    case 8:
    // Hosting (9) and joining (8) share these steps and differ in the isHost mark and the message
    // id. The tile set and location go back to 1 before the send in both cases.
    case 9:
      if (timer == 9) isHost = 1;
      pauseInput();
      shell::showBusyLabel(world());
      g.tileSet = 1;
      g.location = 1;
      SendBroadKey(timer == 9 ? protocol::MsgHostRoom::kId : protocol::MsgJoinRoom::kId);
      break;
    case 10:
      SendKey(protocol::MsgPlayTile::kId, static_cast<int>(domObj), locx, angle);
      break;
    case 11:
      SendKey(protocol::MsgPass::kId, 0, 0, 0);
      break;
    default:
      break;
  }
}

bool oBroadClient::statsCardOpen() { return world().exists<oFullCharInfo>(); }

// Sent at once: the seat has already locked the table for the answer.
void oBroadClient::requestPlayerStats(const std::string& name) {
  // The name is only lent to friendLookUp, which the friend requests share, and is cleared whether
  // or not the send worked. The wait for an answer starts only after a successful send.
  friendLookUp = name;
  const bool sent = SendFriendStatus(protocol::MsgPlayerStatsRequest::kId);
  friendLookUp.clear();
  if (sent) statsAnswerDue = kStatsAnswerFrames;
}

// The table would stay locked for an answer that is not coming: the player is told and gets it back.
void oBroadClient::statsUnanswered() {
  statsAnswerDue = -1;
  engine::World& w = world();
  // No message is needed once the player has left the table or the card is already open; the
  // countdown has been set to idle either way.
  if (w.room() != shell::roomName(common::RoomNumber::room0) || statsCardOpen()) return;
  shell::closeDialogs(w);
  shell::openMessage(w, kStatsUnanswered);
}

void oBroadClient::requestPlayTile(int number, int end) {
  // The play waits in these fields for a frame, so a second call before timer 10 fires replaces
  // the first.
  domObj = number;
  locx = end;
  angle = 0;
  setAlarm(10, 1);
}

void oBroadClient::requestDoubleSix() { setAlarm(6, 1); }

// Sent at once, unlike the play, double-six and pass requests around it, which wait a frame for
// their timers.
void oBroadClient::SendMoveShown() { SendKey(protocol::MsgMoveShown::kId, 0, 0, 0); }

void oBroadClient::requestPass() { setAlarm(11, 1); }

}  // namespace online
