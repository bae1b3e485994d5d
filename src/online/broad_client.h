#pragma once
// The one object that talks to the game server. It lives across rooms from a login until a failed
// send, a fatal server message or the next login; its destruction is the logout. Other objects never
// write to the connection: they set its fields and arm one of its timers or frame counters, and the
// client sends the request a frame or two later.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "common/settings.h"
#include "common/trusted_authority.h"
#include "engine/instance.h"
#include "engine/tcp.h"
#include "protocol/message_stream.h"
#include "table/table_client.h"

namespace online {

// The values of `servCond`: which first message a new client sends.
inline constexpr int kServCondNone = 0;
inline constexpr int kServCondPasswordLogin = 1;

inline constexpr const char* kUnableToConnect = "Unable to connect#to server";
inline constexpr int kKeepAliveFrames = 120 * common::kFrameRate;
// A stats request the server leaves unanswered stops locking the table after this long.
inline constexpr int kStatsAnswerFrames = 30 * common::kFrameRate;
inline constexpr const char* kStatsUnanswered = "Player stats#not available";

class oBroadClient : public engine::Instance, public table::TableClient {
 public:
  explicit oBroadClient(std::string host = common::settings::kServerHost, int port = common::settings::kServerPort,
                        std::string trustedCaFile = common::trustedAuthority());
  ~oBroadClient() override;

  void create() override;
  void destroy() override;
  void beginStep() override;
  void endStep() override;
  void alarm(int timer) override;

  // The table's requests.
  bool statsCardOpen() override;
  void requestPlayerStats(const std::string& name) override;
  void requestPlayTile(int number, int end) override;
  void requestDoubleSix() override;
  void SendMoveShown() override;
  void requestPass() override;

  // A send failed: the message, the login room, and the client's end two frames later.
  void network_fail();
  // The connection is over (a failure or a fatal answer, whose message is already up): the client ends
  // two frames later, and the socket's close, which follows, tells the player nothing more.
  void finish();
  // Clears the room and match state.
  void script_CleanBroad();

  // The senders: each writes one message into its buffer and sends exactly those bytes; a failed send
  // runs network_fail. They give whether the send went out.
  bool SendBroadKeepAlive();
  bool SendLoginName(int id);
  bool SendChangePwd(int id);
  bool SendCharsRequest(int id);
  bool RequestFriendList(int id);
  bool SendWaitInfo(int id);
  bool SendCharName(int id);
  bool SendCreateChar(int id);
  bool SendDeleteChar(int id);
  bool SendUpdateChar(int id);
  bool SendBroadKey(int id);
  bool SendGameSetup(int id, int gameStyle, int tileSet, int location, int partners);
  bool SendFriendStatus(int id);
  bool SendAcceptInv(int id);
  bool SendKey(int id, int first, int second, int third);
  bool sendJoinKey(int id, int byte);

  std::unique_ptr<engine::TcpConnection> bclient;
  protocol::Bytes buff;      // every message but the keep-alive
  protocol::Bytes pingbuff;  // the keep-alive's own
  int sprites = 0;           // count byte of the last server message
  int serverStatus = 0;      // its status byte
  std::vector<std::string> allWaitingSprites;
  std::vector<int> initialSprites;
  std::vector<std::string> slot1, slot2, slot3;
  std::vector<std::string> myFriendLlist, myBlockList;
  int arrSize = 0;
  int isHost = 0;
  int roomIsPrivate = 0;
  int dObj = 0;
  int locx = 0;  // the end of the local play to send, apart from the relayed move's locX
  int angle = 0;
  std::string friendLookUp, roomToJoin, partnerName;
  // The password change's new and current passwords, taken when it is asked for: the answer may come
  // after a tab press has emptied the fields.
  std::string newPwd, currentPwd;
  // Frames left for the answer to a stats request; -1 when none is awaited.
  int statsAnswerDue = -1;
  int skinTone = 0, avatarChin = 0, avatarEye = 0, avatarEyebrow = 0, avatarMouth = 0, avatarNose = 0,
      avatarHair = 0, avatarHairColour = 0, avatarShades = 0, avatarHat = 0;

  // The deferred requests' frame counters; -1 is idle.
  int alarm12 = -1, alarm13 = -1, alarm14 = -1, alarm15 = -1, alarm16 = -1, alarm17 = -1, alarm18 = -1, alarm19 = -1,
      alarm20 = -1, alarm21 = -1, alarm22 = -1, alarm23 = -1, alarm24 = -1, alarm25 = -1;

  // The game style of the room as the server last described it.
  common::GameStyle matchStyle() const override { return stream_.gameStyle(); }

  // The slot list for slot 1, 2 or 3.
  std::vector<std::string>& slotList(int slot);

 private:
  void connected();
  void received(std::span<const std::uint8_t> bytes);
  void closed();
  void fireCounter(int counter);
  bool sendMessage(const protocol::ClientMessage& message, protocol::Bytes& buffer);
  bool transmit(const protocol::Bytes& buffer);
  void pauseInput();
  void statsUnanswered();

  const std::string host_;
  const int port_;
  const std::string trustedCaFile_;
  bool everConnected_ = false;
  bool failed_ = false;  // the connection is over; the client ends in two frames
  protocol::ServerMessageStream stream_;
};

// Acts on the client from anywhere: clears its room and match state when it exists.
void script_CleanBroadClient(engine::World& world);

// Retires any client (its destruction is the logout) and creates a new one for the login values the
// player has just given, which the old client's logout would otherwise wipe.
void replaceClient(engine::World& world);

// Ends the session of any client at once (the logout).
void logOut(engine::World& world);

}  // namespace online
