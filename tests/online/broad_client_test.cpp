/*
 * Runs the online client against a fake server on the loopback interface and checks both
 * directions: the exact bytes it sends, and what the player and the global state see for each
 * server message. The fixture makes a client and steps frames until a condition holds, since the
 * server works on its own thread. Most tests first let the login arrive and then either send a
 * status or arm one of the client's counters. Two parameterized suites cover the ways a session
 * ends and the deferred requests.
 */
#include "online/broad_client.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "characters/save_file.h"
#include "engine/encoding.h"
#include "online/account_fields.h"
#include "online/stats_card.h"
#include "engine/world.h"
#include "protocol/client_messages.h"
#include "protocol/server_messages.h"
#include "shell/dialogs.h"
#include "shell/lost_connection.h"
#include "support/harness.h"
#include "support/loopback_server.h"

namespace {

using protocol::Bytes;
using online::oBroadClient;

// The client on a world of empty rooms, against a fake game server on the loopback interface.
struct ClientFixture : ::testing::Test {
  // With false the harness leaves out the game's own rooms, so a test has only the rooms it adds
  // itself.
  testing_support::Harness h{false};
  testing_support::LoopbackServer server;

  void SetUp() override {
    // The rooms the client may lead to in these tests. They are empty, so what changes in the
    // state comes from the client and not from a screen.
    for (const char* room : {"MainScreen", "room_loginNormal", "room_mplayLogin", "room4", "room_mplayLobby",
                             "room_mplayOptions"})
      h.rooms.add(room, [](engine::RoomBuilder&) {});
    h.start("MainScreen");
  }
  oBroadClient* client() { return h.world->findFirst<oBroadClient>(); }
  // The port can point elsewhere, but the certificate file is always that of the fixture's server;
  // the test with a second server relies on this. The credentials are set before the client
  // exists.
  oBroadClient& login(int port) {
    h.g().servCond = online::kServCondPasswordLogin;
    h.g().loginName = "ann@example.com";
    h.g().pwd = "s3cret";
    return h.world->instance_create<oBroadClient>(0, 0, "127.0.0.1", port, server.caFile());
  }
  // Frames with a pause between them, so that the fake server's thread keeps up.
  template <class F>
  bool pump(F&& done, int limit = 1000) {
    // Tests the condition before each frame and once more after the last, so a success in the
    // final frame still counts. Game time moves on here: counters keep running while a test waits.
    for (int i = 0; i < limit && !done(); ++i) {
      h.frames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
  }
  // A lower bound only. Tests that must rule out extra bytes run a few more frames and compare the
  // whole content.
  bool serverGot(std::size_t bytes) {
    return pump([&] { return server.received().size() >= bytes; });
  }
  // Returns when the login has reached the server, which has not answered yet. A test that needs
  // an accepted session sends StatusLoginOk itself.
  oBroadClient& loggedIn() {
    oBroadClient& c = login(server.port());
    EXPECT_TRUE(serverGot(expectedLogin().size()));
    return c;
  }
  // The message is 61 bytes long: the id 1, then texts of 20, 32 and 5 characters, each closed by
  // a zero. The encoded texts are written out instead of computed, so a change in the encoders
  // shows up here too.
  static Bytes expectedLogin() {
    Bytes b{1};
    for (const std::string text : {"YW5uQGV4YW1wbGUuY29t", "c8cd34f24d61ba778fe2f942b735a222", "1.0.1"}) {
      b.insert(b.end(), text.begin(), text.end());
      b.push_back(0);
    }
    return b;
  }
  // Gives "" when no message is open, which is how the tests check for silence. With several
  // panels the last one visited counts.
  std::string shownCaption() {
    std::string caption;
    h.world->forEach<shell::oMsgActionPanel>([&](shell::oMsgActionPanel& p) { caption = p.caption; });
    return caption;
  }
};

TEST_F(ClientFixture, TheFirstMessageIsTheLoginWithTheNameInBase64AndThePasswordOnlyAsItsDigest) {
  login(server.port());
  ASSERT_TRUE(serverGot(expectedLogin().size()));
  // Gives the client time to send something after the login, which the comparison would then
  // reveal.
  h.frames(5);
  EXPECT_EQ(server.received(), expectedLogin());
}

TEST_F(ClientFixture, AClientWithNoLoginToSendSendsNothing) {
  login(server.port());
  // Changed after the client was made but before a frame has run: the client must look at this
  // when it could send the login, not when it is created.
  h.g().servCond = online::kServCondNone;
  // With no bytes expected, the accepted connection is the only sign that the client got far
  // enough to send.
  ASSERT_TRUE(pump([&] { return server.accepted(); }));
  h.frames(20);
  EXPECT_TRUE(server.received().empty());
}

TEST_F(ClientFixture, TheLoginsAcceptanceKeepsTheRankStoresTheNameAndStartsTheKeepAlive) {
  loggedIn();
  server.send(protocol::encode(protocol::StatusLoginOk{4}));
  ASSERT_TRUE(pump([&] { return h.g().maxRankEarned == 4; }));
  // The lock stays on after the acceptance; the slot list releases it.
  EXPECT_EQ(h.g().pauseEvents, 1);
  h.frames(1);
  EXPECT_EQ(h.world->room(), "room4");  // at once, as there is no transition to blend it
  EXPECT_EQ(client()->serverStatus, protocol::StatusLoginOk::kStatus);
  {
    // The inner block ends the bracket on the save file before any further frames run.
    characters::SaveFileBracket save(*h.world);
    EXPECT_EQ(save.read().readString("User", "name", ""), "ann@example.com");
  }
  // Nothing more goes out until 120 seconds have passed; then one keep-alive byte, and again later.
  const std::size_t loginBytes = expectedLogin().size();
  // Stops 5 frames short of the full count, because some frames have already passed since the
  // acceptance.
  h.frames(online::kKeepAliveFrames - 5);
  // A byte sent too early would still be on its way; the pause lets it arrive before the count is
  // checked.
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  EXPECT_EQ(server.received().size(), loginBytes);
  ASSERT_TRUE(serverGot(loginBytes + 1));
  EXPECT_EQ(server.received().back(), 0);
  // A second full period proves that the counter is armed again after it fires.
  h.frames(online::kKeepAliveFrames);
  ASSERT_TRUE(serverGot(loginBytes + 2));
}

TEST_F(ClientFixture, ARefusedConnectionSaysUnableToConnectAndLogsOutAtOnce) {
  login(testing_support::LoopbackServer::closedPort());
  // The client removes itself, so its absence is the sign that the logout is complete.
  ASSERT_TRUE(pump([&] { return client() == nullptr; }));
  EXPECT_EQ(shownCaption(), online::kUnableToConnect);
  EXPECT_TRUE(h.g().loginName.empty());
  EXPECT_TRUE(h.g().pwd.empty());
  EXPECT_EQ(h.g().servCond, online::kServCondNone);
  // No session had begun, so the player stays in the current room and is not sent to a login room.
  EXPECT_EQ(h.world->room(), "MainScreen");
}

// A server whose certificate the game's authority did not sign is no server of ours: the login never
// leaves the machine, and the player is told the server cannot be reached.
TEST_F(ClientFixture, AServerCertifiedByAnotherAuthoritySaysUnableToConnectAndGetsNoLogin) {
  testing_support::LoopbackServer stranger;
  // This server accepts connections, but the client still trusts only the authority of the
  // fixture's own server, so the TLS handshake has to fail.
  login(stranger.port());
  ASSERT_TRUE(pump([&] { return client() == nullptr; }));
  EXPECT_EQ(shownCaption(), online::kUnableToConnect);
  EXPECT_TRUE(stranger.received().empty());
  EXPECT_TRUE(h.g().pwd.empty());
}

// Each way the server can end the session: the message, the login room of the platform kind, and the
// client gone two frames later with the message still up.
struct Ending {
  // Also becomes the last part of the test's name, for which gtest requires unique names of
  // letters, digits and underscores.
  const char* name;
  Bytes fromServer;  // empty: the server closes the socket
  std::string caption;
  common::PlatformKind kind;
  const char* loginRoom;
};

// Joins the fixture with a parameter, so that each row runs as a test of its own with a fresh
// world and server.
class SessionEnds : public ClientFixture, public ::testing::WithParamInterface<Ending> {};

TEST_P(SessionEnds, ShowTheMessageGoToTheLoginRoomAndEndTheClient) {
  const Ending& ending = GetParam();
  // Set before the client starts, because the platform kind decides which login room the ending
  // leads to.
  h.platform.kindNow = ending.kind;
  loggedIn();
  server.send(protocol::encode(protocol::StatusLoginOk{1}));
  ASSERT_TRUE(pump([&] { return h.world->room() == "room4" || h.g().maxRankEarned == 1; }));
  if (ending.fromServer.empty())
    server.disconnect();
  else
    server.send(ending.fromServer);
  ASSERT_TRUE(pump([&] { return client() == nullptr; }));
  EXPECT_EQ(shownCaption(), ending.caption);
  EXPECT_EQ(h.world->room(), ending.loginRoom);
  EXPECT_TRUE(h.g().loginName.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Client, SessionEnds,
    ::testing::Values(
        Ending{"ClosedSocket", {}, shell::kLostConnection, common::PlatformKind::Linux, "room_loginNormal"},
        Ending{"ClosedSocketOnAndroid", {}, shell::kLostConnection, common::PlatformKind::Android, "room_mplayLogin"},
        Ending{"UnknownStatus", {0, 12, 1, 2, 3}, shell::kLostConnection, common::PlatformKind::Linux,
               "room_loginNormal"},
        Ending{"StringPastTheCap", [] {
                 // Server messages begin with 0 and their status. This one goes on with 5000
                 // characters and no closing zero, so the client has to give up at its cap instead
                 // of waiting for the end of the text.
                 Bytes b{0, protocol::StatusRoomMessage::kStatus};
                 b.insert(b.end(), 5000, 'x');
                 return b;
               }(),
               shell::kLostConnection, common::PlatformKind::Linux, "room_loginNormal"},
        Ending{"FatalErrorWithoutText", protocol::encode(protocol::StatusFatalError{""}), shell::kLostConnection,
               common::PlatformKind::Linux, "room_loginNormal"},
        Ending{"FatalErrorWithText", protocol::encode(protocol::StatusFatalError{"Wrong password"}), "Wrong password",
               common::PlatformKind::Linux, "room_loginNormal"},
        Ending{"FatalNotice", protocol::encode(protocol::StatusServerNotice{"Closing for repairs", 2}),
               "Closing for repairs", common::PlatformKind::Linux, "room_loginNormal"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ClientFixture, AFullServerSaysSoAndEndsTheClientWithoutChangingRoom) {
  loggedIn();
  server.send(protocol::encode(protocol::StatusServerFull{}));
  ASSERT_TRUE(pump([&] { return client() == nullptr; }));
  EXPECT_EQ(shownCaption(), "Server at#Capacity");
  // The refusal comes in place of an acceptance, so unlike the endings above it leaves the room as
  // it is.
  EXPECT_EQ(h.world->room(), "MainScreen");
}

TEST_F(ClientFixture, CharacterSlotsFillTheirListsAndEmptyTheRest) {
  oBroadClient& c = loggedIn();
  // Planted so that the check below proves the list is emptied, and not merely that it was never
  // filled.
  c.slot1 = {"stale"};
  protocol::SlotRecord record;
  record.slot = 2;
  record.record.name = "Ann";
  record.record.rank = "3";
  server.send(protocol::encode(protocol::StatusCharSlots{{record}}));
  ASSERT_TRUE(pump([&] { return !c.slot2.empty(); }));
  EXPECT_TRUE(c.slot1.empty());
  EXPECT_TRUE(c.slot3.empty());
  // A filled slot is a list of 27 texts with the name first and the rank last, whatever the record
  // left blank.
  ASSERT_EQ(c.slot2.size(), 27u);
  EXPECT_EQ(c.slot2.front(), "Ann");
  EXPECT_EQ(c.slot2.back(), "3");
  EXPECT_EQ(h.g().pauseEvents, 0);
}

// The editor is left for the slots once the server has the character, whatever else runs.
TEST_F(ClientFixture, AStoredCharacterLeadsBackToTheSlotsAndForgetsTheNewOne) {
  oBroadClient& c = loggedIn();
  // The state the editor leaves while it waits: a slot being filled, the typed name and the input
  // locked. The stored status has to undo all three.
  h.g().charCreate = 2;
  h.g().userName = "Ann";
  h.g().pauseEvents = 1;
  server.send(protocol::encode(protocol::StatusCharStored{}));
  ASSERT_TRUE(pump([&] { return c.serverStatus == protocol::StatusCharStored::kStatus; }));
  // The status has been handled, but the room change takes effect only with the next frame.
  h.frames(1);
  EXPECT_EQ(h.world->room(), "room4");
  EXPECT_EQ(h.g().charCreate, 0);
  EXPECT_TRUE(h.g().userName.empty());
  EXPECT_EQ(h.g().pauseEvents, 0);
}

TEST_F(ClientFixture, OnlyTheServersWordsForAChangedPasswordTakeTheNewOneAndEmptyTheFields) {
  oBroadClient& c = loggedIn();
  h.world->room_goto("room_mplayOptions");
  h.frames(1);
  // The options room is empty here, so the three fields are made by hand for the client to find.
  auto& current = h.world->instance_create<online::oCurrentPwdBtn>(0, 0);
  auto& fresh = h.world->instance_create<online::oNewPwdBtn>(0, 0);
  auto& confirm = h.world->instance_create<online::oConfirmPwdBtn>(0, 0);
  // Puts the typed texts, their masked forms and the client's own copy of the new password into
  // the state just after the request.
  const auto fill = [&] {
    current.input = "old123", fresh.input = "new456", confirm.input = "new456";
    fresh.input_ = confirm.input_ = "******";
    c.newPwd = "new456";  // as the change asked for it
  };
  fill();
  server.send(protocol::encode(protocol::StatusPasswordChange{"Current password#is not correct"}));
  ASSERT_TRUE(pump([&] { return shownCaption() == "Current password#is not correct"; }));
  // Refusal and success arrive as the same message type and differ only in their text, so any
  // other text must leave the password and the fields alone.
  EXPECT_EQ(h.g().pwd, "s3cret");
  EXPECT_EQ(fresh.input, "new456");

  // Asked again; a tab press empties the fields before the answer, which still takes the new password.
  fill();
  // With the field empty, the client can take "new456" only from its own copy.
  fresh.input.clear();
  server.send(protocol::encode(protocol::StatusPasswordChange{online::kPasswordChanged}));
  ASSERT_TRUE(pump([&] { return shownCaption() == online::kPasswordChanged; }));
  EXPECT_EQ(h.g().pwd, "new456");
  // The casts give the three addresses one common type; a braced list in a range loop cannot mix
  // different pointer types.
  for (const online::AccountField* field : {static_cast<online::AccountField*>(&current),
                                            static_cast<online::AccountField*>(&fresh),
                                            static_cast<online::AccountField*>(&confirm)}) {
    EXPECT_TRUE(field->input.empty());
    EXPECT_TRUE(field->input_.empty());
  }
}

TEST_F(ClientFixture, CountersArmedTogetherFireInOneEndStepInTheirOrderAndARearmedOneFiresOnce) {
  oBroadClient& c = loggedIn();
  const std::size_t before = server.received().size();
  // A counter falls by one each frame and rests at -1. Set to 2, it stands at 1, 0 and -1 after
  // one, two and three frames.
  c.alarm23 = 2;
  c.alarm17 = 2;
  c.alarm12 = 5;
  h.frames(1);
  c.alarm12 = 2;  // armed again before it fired: sent once, at the later count
  h.frames(2);
  // Three frames have passed for the first two counters, which are at rest again. The third was
  // set back to 2 after the first frame, so it stands at 0 now.
  EXPECT_EQ(c.alarm17, -1);
  EXPECT_EQ(c.alarm23, -1);
  EXPECT_EQ(c.alarm12, 0);
  h.frames(3);
  // Each of these requests is a single byte, its id, so three requests add three bytes.
  ASSERT_TRUE(serverGot(before + 3));
  // By now the first count of 5 would have run out as well, so a request sent twice would appear
  // in the comparison.
  h.frames(3);
  const Bytes sent = server.received();
  EXPECT_EQ(Bytes(sent.begin() + static_cast<std::ptrdiff_t>(before), sent.end()),
            (Bytes{protocol::MsgFriendListRequest::kId, protocol::MsgBlockListRequest::kId,
                   protocol::MsgCharsRequest::kId}));
}

TEST_F(ClientFixture, ALeaveRequestWhoseSendFailsGoesToTheLoginRoomNotTheLobby) {
  oBroadClient& c = loggedIn();
  c.bclient->close();  // the next send reports nothing sent
  // The leave request goes out when this timer runs out and finds the connection closed; that has
  // to count as a lost connection.
  c.setAlarm(5, 2);
  ASSERT_TRUE(pump([&] { return client() == nullptr; }));
  EXPECT_EQ(shownCaption(), shell::kLostConnection);
  EXPECT_EQ(h.world->room(), "room_loginNormal");
}

TEST_F(ClientFixture, TheLogoutLeavesTheLockAndTheRoomAlone) {
  oBroadClient& c = loggedIn();
  // Every value is set to something other than its state after a logout, so the checks can tell
  // what was reset from what was left: the tile set returns from 3 to 1, while the lock stays at
  // 1.
  h.g().pauseEvents = 1;
  h.g().userName = "Ann";
  h.g().charCreate = 2;
  h.g().tileSet = 3;
  c.setAlarm(7, 1);
  ASSERT_TRUE(pump([&] { return client() == nullptr; }));
  EXPECT_EQ(h.g().pauseEvents, 1);
  EXPECT_EQ(h.world->room(), "MainScreen");
  EXPECT_TRUE(h.g().userName.empty());
  EXPECT_EQ(h.g().charCreate, 0);
  EXPECT_EQ(h.g().tileSet, 1);
  EXPECT_EQ(h.g().maxRankEarned, 1);
}

// A deferred request: the fields its caller sets, how it is armed, and the bytes that go out.
struct Deferred {
  const char* name;
  // Called with a client whose login has been sent. It fills the fields that the message is built
  // from and starts the counter, or calls the request directly.
  std::function<void(oBroadClient&, common::GlobalState&)> arm;
  Bytes sent;
};

class DeferredRequests : public ClientFixture, public ::testing::WithParamInterface<Deferred> {};

TEST_P(DeferredRequests, SendExactlyTheirMessage) {
  oBroadClient& c = loggedIn();
  const std::size_t before = server.received().size();
  GetParam().arm(c, h.g());
  ASSERT_TRUE(serverGot(before + GetParam().sent.size()));
  // Leaves room for a surplus message before the exact comparison.
  h.frames(3);
  const Bytes all = server.received();
  EXPECT_EQ(Bytes(all.begin() + static_cast<std::ptrdiff_t>(before), all.end()), GetParam().sent);
  // A name used for a request must be cleared afterwards, so that it does not linger for the next
  // one. Rows that set no name pass this check trivially.
  EXPECT_TRUE(c.friendLookUp.empty());
  EXPECT_NE(client(), nullptr);
}

// The expected bytes start with the message id; numbers take one byte and texts end with a zero.
// Choosing the character in slot 2 thus gives 3, "slot2" and 0.
INSTANTIATE_TEST_SUITE_P(
    Client, DeferredRequests,
    ::testing::Values(
        Deferred{"SelectChar", [](oBroadClient& c, common::GlobalState& g) { g.charCreate = 2, c.setAlarm(1, 2); },
                 {3, 's', 'l', 'o', 't', '2', 0}},
        Deferred{"HostPrivatePartners",
                 [](oBroadClient& c, common::GlobalState& g) {
                   // The three settings follow the id 6 in this order: style 3, partners 1,
                   // private 1. The public join below leaves the last two at 0.
                   g.gameStyle = 3, g.teamPlay = 1, c.roomIsPrivate = 1, c.setAlarm(9, 1);
                 },
                 {6, 3, 1, 1}},
        Deferred{"JoinPublic", [](oBroadClient& c, common::GlobalState& g) { g.gameStyle = 1, c.setAlarm(8, 1); },
                 {7, 1, 0, 0}},
        Deferred{"PoseTile", [](oBroadClient& c, common::GlobalState&) { c.requestPlayTile(27, 0); }, {18, 27, 0, 0}},
        Deferred{"DoubleSixHeld", [](oBroadClient& c, common::GlobalState&) { c.canPose = 1, c.requestDoubleSix(); },
                 {16, 27, 0, 1}},
        Deferred{"Pass", [](oBroadClient& c, common::GlobalState&) { c.requestPass(); }, {19, 0, 0, 0}},
        Deferred{"AddFriend", [](oBroadClient& c, common::GlobalState&) { c.friendLookUp = "Bo", c.alarm15 = 2; },
                 {12, 'B', 'o', 0}},
        Deferred{"Unblock", [](oBroadClient& c, common::GlobalState&) { c.friendLookUp = "Bo", c.alarm25 = 2; },
                 {30, 'B', 'o', 0}},
        Deferred{"CreateChar",
                 [](oBroadClient& c, common::GlobalState& g) {
                   // After the slot and the name comes the nationality, 7; the eight zeros behind
                   // it are values this row does not set.
                   g.charCreate = 2, g.userName = "Ann", g.nationality = 7, c.alarm13 = 2;
                 },
                 {4, 's', 'l', 'o', 't', '2', 0, 'A', 'n', 'n', 0, 7, 0, 0, 0, 0, 0, 0, 0, 0}},
        Deferred{"ChangePassword",
                 [](oBroadClient& c, common::GlobalState&) {
                   // What the change asked for is kept apart from the fields, which a tab press empties.
                   c.currentPwd = "old123";
                   c.newPwd = "new456";
                   c.setAlarm(4, 2);
                 },
                 [] {
                   Bytes b{31};
                   // The new password goes first and the current one second. With two digests of
                   // 32 characters and their zeros, the message has 67 bytes.
                   for (const char* password : {"new456", "old123"}) {
                     const std::string digest = engine::md5Hex(engine::base64Encode(password));
                     b.insert(b.end(), digest.begin(), digest.end());
                     b.push_back(0);
                   }
                   return b;
                 }()},
        Deferred{"AcceptInvite", [](oBroadClient& c, common::GlobalState&) { c.roomToJoin = "r9", c.alarm19 = 2; },
                 {15, 'r', '9', 0}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

namespace {

// A stats request the server leaves unanswered: the table gets its input back with a message, and an
// answer that comes after that opens no card. An answered one opens the card, which the add request's
// answer stops waiting once its message is closed.
TEST_F(ClientFixture, AnUnansweredStatsRequestGivesTheTableBackAndAnAnsweredOneOpensTheCard) {
  // The fixture does not add the table's room, so this test adds it before going there.
  h.rooms.add("room0", [](engine::RoomBuilder&) {});
  online::registerStatsCardRules();  // the game's rooms are not registered here
  oBroadClient& c = loggedIn();
  h.world->room_goto("room0");
  h.frames(1);
  const std::size_t before = server.received().size();
  h.g().pauseEvents = 1;  // as the seat takes it
  c.requestPlayerStats("Bob");
  EXPECT_TRUE(c.friendLookUp.empty());
  const Bytes request{20, 'B', 'o', 'b', 0};
  ASSERT_TRUE(serverGot(before + request.size()));
  const Bytes received = server.received();
  EXPECT_EQ(Bytes(received.begin() + static_cast<long>(before), received.end()), request);

  // Guards the next step: with a count of 1 there would be no frame in which the message could
  // come too soon.
  ASSERT_GT(c.statsAnswerDue, 1);
  h.frames(c.statsAnswerDue - 1);
  EXPECT_EQ(shownCaption(), "") << "given up too soon";
  h.frames(1);
  EXPECT_EQ(shownCaption(), online::kStatsUnanswered);
  // Removing the panel stands for the player closing it, and that is what gives the input back.
  h.world->destroyAll<shell::oMsgActionPanel>();
  EXPECT_EQ(h.g().pauseEvents, 0);
  // The counts run from 1 to 13 with no value repeated, so a field filled from the wrong place
  // shows: loveTaken must be the twelfth.
  protocol::CharStatsRecord stats{"Bob", "3", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "4"};
  server.send(protocol::encode(protocol::StatusPlayerStats{stats}));
  h.frames(50);
  EXPECT_FALSE(h.world->exists<online::oFullCharInfo>()) << "an answer given up on opens nothing";

  h.g().pauseEvents = 1;
  c.requestPlayerStats("Bob");
  server.send(protocol::encode(protocol::StatusPlayerStats{stats}));
  ASSERT_TRUE(pump([&] { return h.world->exists<online::oFullCharInfo>(); }));
  auto& card = *h.world->findFirst<online::oFullCharInfo>();
  EXPECT_EQ(card.loveTaken, "12");
  EXPECT_TRUE(c.statsCardOpen());
  card.waiting = 1;  // an add request went out
  server.send(protocol::encode(protocol::StatusFriendChange{"Bob added#as a friend"}));
  ASSERT_TRUE(pump([&] { return shownCaption() == "Bob added#as a friend"; }));
  h.world->destroyAll<shell::oMsgActionPanel>();
  EXPECT_EQ(card.waiting, 0);
  // Closing a message released the lock earlier in this test; here the open card must hold it.
  EXPECT_EQ(h.g().pauseEvents, 1) << "the card keeps the table locked";
  // Runs through a full waiting period, so a countdown that the answer failed to stop would show
  // its message.
  h.frames(online::kStatsAnswerFrames);
  EXPECT_EQ(shownCaption(), "") << "an answered request is not given up on";

  // The table goes with the card open: the message the leaving shows keeps the lock.
  server.send(protocol::encode(protocol::StatusHostLeft{}));
  // The room's name alone is not enough; the change must also be finished before the message and
  // the lock are checked.
  ASSERT_TRUE(pump([&] { return h.world->room() == "room_mplayLobby" && !h.world->roomChangePending(); }));
  EXPECT_EQ(shownCaption(), "Host has left#the match");
  EXPECT_EQ(h.g().pauseEvents, 1);
}

}  // namespace
