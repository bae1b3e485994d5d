// The account screens on their own: the checks of the account creation, what the player reads for each
// answer of the account service, and the way a login replaces an earlier client.

#include <gtest/gtest.h>

#include "characters/avatar_create.h"
#include "characters/extras_save.h"
#include "characters/extras_steppers.h"
#include "characters/rank_button.h"
#include "characters/ranking_room.h"
#include "characters/slot_panel.h"
#include "engine/encoding.h"
#include "engine/http.h"
#include "online/account_buttons.h"
#include "online/account_fields.h"
#include "online/broad_client.h"
#include "online/online_game.h"
#include "protocol/client_messages.h"
#include "protocol/server_messages.h"
#include "shell/back_action.h"
#include "shell/busy_label.h"
#include "support/loopback_server.h"

namespace {

using online_test::OnlineGame;

// A game on an account screen; its account service is a loopback port where nothing listens.
class AccountScreens : public ::testing::Test {
 protected:
  OnlineGame game;

  // Sets the service address before the walk, then jumps straight to the room under test. It
  // returns void because gtest's ASSERT macros leave the function with a plain return.
  void open(const char* room) {
    game.g().webHost = "https://127.0.0.1:" + std::to_string(testing_support::LoopbackServer::closedPort()) + "/";
    game.walkToAccountChoice();
    game.w().room_goto(room);
    ASSERT_TRUE(game.settledIn(room));
  }
  template <class Field>
  void fill(const std::string& text) {
    ASSERT_TRUE(game.typeInto<Field>(text));
  }
};

// One row of typed texts and the outcome they must lead to.
struct CreationCase {
  const char* address;
  const char* password;
  const char* message;  // "" when the request goes out
};

// One screen serves every row, so each round has to hand it on usable: the button at rest, the
// message closed and the input lock back at 0.
TEST_F(AccountScreens, TheCreationChecksRunInOrderAndKeepTheTypedTexts) {
  open("room_mplayCreate");
  // The rows fix the order of the checks. An empty password gets the message about missing
  // credentials and not the one about length, and "abc12" has 5 characters, one short of the
  // minimum. The whole alphabet has 26, one over the maximum, while the last row stops at "y" and
  // passes with 25.
  const CreationCase cases[] = {
      {"", "secret12", online::kCredentialsRequired},
      {"ann@example.com", "", online::kCredentialsRequired},
      {"ann@example.com", "abc12", "Password must be#atleast 6#characters long"},
      {"ann@example.com", "ab c", "Password must be#atleast 6#characters long"},  // the length comes first
      {"ann@example.com", "abcdefghijklmnopqrstuvwxyz", "Password must be#a maximum of#25 characters"},
      {"ann@example.com", "abc d123", "Only letters and#numbers allowed#in password"},
      {"ann@example.com", "abc#d123", "Only letters and#numbers allowed#in password"},
      {"ann+x@example.com", "secret12", "Not a valid#email address"},
      {"ann x@example.com", "secret12", "Not a valid#email address"},
      {"annexample.com", "abc123", ""},                     // characters only, not the shape
      {"ann_b.c@example.com", "abcdefghijklmnopqrstuvwxy", ""},  // exactly 25
  };
  for (const CreationCase& c : cases) {
    SCOPED_TRACE(std::string(c.address) + " / " + c.password);
    // The fields still hold the previous row's texts, so typing has to replace them, even with an
    // empty text: row 2 needs the "secret12" of row 1 gone.
    fill<online::obj_uname>(c.address);
    fill<online::obj_pwd>(c.password);
    ASSERT_TRUE(game.clickOn<online::obj_createUser>());
    auto* button = game.w().findFirst<online::obj_createUser>();
    if (*c.message) {
      EXPECT_TRUE(game.showsMessage(c.message));
      // On this button a timeout of 1 means at rest and 0 means that a request is waiting for its
      // answer.
      EXPECT_EQ(button->timeout, 1);
      EXPECT_EQ(game.w().findFirst<online::obj_uname>()->typedText(), c.address);
    } else {
      // These checks must come before the wait for the failure message, because by then the
      // timeout is back at 1 and loginName is empty again.
      EXPECT_EQ(button->timeout, 0);
      EXPECT_TRUE(shell::busyLabelShown(game.w()));
      EXPECT_EQ(game.g().loginName, c.address);
      // Nothing listens there: a failed request reads as no connection, and the lent values go.
      EXPECT_TRUE(game.showsMessage(online::kUnableToConnect));
      EXPECT_EQ(button->timeout, 1);
      EXPECT_TRUE(game.g().loginName.empty());
      EXPECT_TRUE(game.g().pwd.empty());
    }
    ASSERT_TRUE(game.dismiss());
    EXPECT_EQ(game.g().pauseEvents, 0);
  }
}

// The fourth character decides: "An Account" has "A" there, "Account" has "o", "xyza" has a
// lower-case "a", and "OK" is too short to have one. The second half lets the request time out
// first and then delivers a success.
TEST_F(AccountScreens, OnlyAFourthCharacterAMarksACreatedAccountAndALateReplyIsIgnored) {
  open("room_mplayCreate");
  struct Reply {
    int status;
    const char* body;
    const char* shown;
    bool created;
  };
  const Reply replies[] = {
      {200, "An Account#has been#created", "An Account#has been#created", true},
      {200, "Account#already exists", "Account#already exists", false},
      {200, "xyza", "xyza", false},  // a lower-case "a" is no success
      {200, "OK", "OK", false},
      {200, "", online::kUnableToConnect, false},
      {engine::kHttpFailed, "", online::kUnableToConnect, false},
  };
  for (const Reply& r : replies) {
    SCOPED_TRACE(r.body);
    fill<online::obj_uname>("ann@example.com");
    fill<online::obj_pwd>("secret12");
    ASSERT_TRUE(game.clickOn<online::obj_createUser>());
    auto* button = game.w().findFirst<online::obj_createUser>();
    // The request must still be waiting, or the reply handed over next would count as a late one.
    ASSERT_EQ(button->timeout, 0);
    // The reply goes straight into the handler under the id of the current request, so no service
    // is needed to produce each status and body. The message is read without a frame in between,
    // which means the handler has to show it itself.
    button->httpReply(button->post, r.status, r.body);
    EXPECT_EQ(game.message(), r.shown);
    // Only a created account empties the fields; after a refusal or a failure the player can
    // correct the texts and press again.
    EXPECT_EQ(game.w().findFirst<online::obj_uname>()->input.empty(), r.created);
    EXPECT_EQ(game.w().findFirst<online::obj_pwd>()->input_.empty(), r.created);
    EXPECT_FALSE(shell::busyLabelShown(game.w()));
    ASSERT_TRUE(game.dismiss());
  }

  fill<online::obj_uname>("ann@example.com");
  fill<online::obj_pwd>("secret12");
  ASSERT_TRUE(game.clickOn<online::obj_createUser>());
  auto* button = game.w().findFirst<online::obj_createUser>();
  // The id is noted before the timeout runs, so that the reply below can name the request that was
  // given up.
  const int late = button->post;
  // Calling the timer's handler directly stands for the wait running out, without stepping through
  // its frames.
  button->alarm(0);
  EXPECT_EQ(game.message(), online::kUnableToConnect);
  ASSERT_TRUE(game.dismiss());
  // This body emptied the fields in the loop above; under an abandoned id it must neither show a
  // message nor touch the typed address.
  button->httpReply(late, 200, "An Account#has been#created");
  EXPECT_EQ(game.message(), "");
  EXPECT_FALSE(game.w().findFirst<online::obj_uname>()->input.empty());
}

TEST_F(AccountScreens, ARecoveryPromisesAMailOnlyWhenTheServiceTookTheRequest) {
  open("room_loginNormal");
  // Nothing has been typed yet, so this press must ask for the address instead of sending a
  // request.
  ASSERT_TRUE(game.clickOn<online::obj_forgotPwdBtn>());
  EXPECT_TRUE(game.showsMessage(online::kEmailRequired));
  ASSERT_TRUE(game.dismiss());
  struct Reply {
    int status;
    const char* body;
    const char* shown;
  };
  // On success the player reads the game's own text, not the body. With 503 or 429 the body itself
  // is shown, so the service words its refusals. An empty body reads as no connection even with
  // status 200.
  const Reply replies[] = {
      {200, "Reset mail sent", online::kEmailOnItsWay},
      {503, "Password reset#is not available", "Password reset#is not available"},
      {429, "Too many#requests#Try again later", "Too many#requests#Try again later"},
      {200, "", online::kUnableToConnect},
      {engine::kHttpFailed, "", online::kUnableToConnect},
  };
  for (const Reply& r : replies) {
    SCOPED_TRACE(r.body);
    fill<online::obj_forgotPwd>("ann@example.com");
    ASSERT_TRUE(game.clickOn<online::obj_forgotPwdBtn>());
    auto* button = game.w().findFirst<online::obj_forgotPwdBtn>();
    // The field empties on the press, before the answer is known, which is why each round types
    // the address again.
    EXPECT_TRUE(game.w().findFirst<online::obj_forgotPwd>()->fullInput.empty());
    EXPECT_TRUE(shell::busyLabelShown(game.w()));
    // While the answer is outstanding only the busy label may show; a promise at this point would
    // be too early.
    EXPECT_EQ(game.message(), "");
    button->httpReply(button->post, r.status, r.body);
    EXPECT_EQ(game.message(), r.shown);
    EXPECT_FALSE(shell::busyLabelShown(game.w()));
    ASSERT_TRUE(game.dismiss());
  }
}

TEST_F(AccountScreens, OnPhonesTheSystemDialogTakesAWholeAddressLongerThanTheFieldShows) {
  // Set before the screens are entered, so that the fields ask through the system dialog from the
  // start.
  game.h.platform.kindNow = common::PlatformKind::Android;
  open("room_mplayLogin");
  const std::string address = "a.very.long.address.of.forty@example.com";
  ASSERT_EQ(address.size(), 40u);
  // Queued answers reach the dialogs in the order of the presses: first the address, then the
  // password.
  game.h.platform.answers.push_back({true, address});
  ASSERT_TRUE(game.clickOn<online::obj_lname>());
  game.h.platform.answers.push_back({true, "secret12"});
  // The input lock going back to 0 marks the dialog as finished; the next press waits for that.
  ASSERT_TRUE(game.waitFor([&] { return game.g().pauseEvents == 0; }));
  ASSERT_TRUE(game.clickOn<online::obj_lpwd>());
  ASSERT_TRUE(game.waitFor([&] { return game.g().pauseEvents == 0; }));
  EXPECT_EQ(game.h.platform.prompts, (std::vector<std::string>{"Enter Email Address:", "Enter Password:"}));
  const auto* field = game.w().findFirst<online::obj_lname>();
  EXPECT_EQ(field->fullInput, address);
  // The field keeps two texts: the 40 characters in full, and the first 35 of them for display.
  EXPECT_EQ(field->input, address.substr(0, 35));
  EXPECT_EQ(game.w().findFirst<online::obj_lpwd>()->input_, "********");
  // An empty answer leaves the text as it was.
  game.h.platform.answers.push_back({true, ""});
  ASSERT_TRUE(game.clickOn<online::obj_lname>());
  ASSERT_TRUE(game.waitFor([&] { return game.g().pauseEvents == 0; }));
  EXPECT_EQ(field->fullInput, address);
  // The whole address is what logs in.
  game.g().bconnectport = testing_support::LoopbackServer::closedPort();
  ASSERT_TRUE(game.clickOn<online::obj_loginuser>());
  // Logging in with the shortened text would send an address without its last 5 characters. The
  // closed port lets the attempt end in a message, with no server involved.
  EXPECT_EQ(game.g().loginName, address);
  EXPECT_TRUE(game.showsMessage(online::kUnableToConnect));
}

TEST(AccountService, AServiceOnThisMachineNeedsNoNetwork) {
  // The whole 127.x.x.x block is loopback, as are localhost and the IPv6 address ::1; the port and
  // the scheme make no difference.
  for (const char* local : {"https://127.0.0.1:8443/", "https://localhost/", "http://[::1]:80/", "https://127.8.9.1/"})
    EXPECT_TRUE(engine::networkReaches(local)) << local;
  // For a remote host the answer depends on the machine running the test, so it is compared with
  // networkIsUp and the test holds with or without a network.
  EXPECT_EQ(engine::networkReaches("https://accounts.example.com/"), engine::networkIsUp());
}

// Two servers tell the logins apart: whatever reaches the second one must come from the new client
// and carry the new name and password.
TEST_F(AccountScreens, ALoginWhileAnEarlierClientLivesSendsTheNewLogin) {
  testing_support::LoopbackServer first, second;
  open("room_loginNormal");
  common::GlobalState& g = game.g();
  g.bconnectip = "127.0.0.1";
  g.bconnectport = first.port();
  g.trustedCa = first.caFile();
  g.loginName = "old@example.com";
  g.pwd = "oldpass1";
  g.servCond = online::kServCondPasswordLogin;
  // Starts the earlier client from the globals alone, without going through the login screen.
  online::replaceClient(game.w());
  // Bytes at the first server prove that the earlier client is connected and has sent something
  // before the second login begins.
  ASSERT_TRUE(game.waitFor([&] { return !first.received().empty(); }));

  // The port and the certificate file have to change together, since the client checks the server
  // against the authority it is given.
  g.bconnectport = second.port();
  g.trustedCa = second.caFile();
  fill<online::obj_lname>("new@example.com");
  fill<online::obj_lpwd>("newpass1");
  ASSERT_TRUE(game.clickOn<online::obj_loginuser>());
  const protocol::Bytes expected = protocol::encode(protocol::MsgLogin{
      engine::base64Encode("new@example.com"), engine::md5Hex(engine::base64Encode("newpass1")), "1.0.1"});
  // Waits for at least the expected length; the exact comparison after it then also catches
  // surplus bytes.
  ASSERT_TRUE(game.waitFor([&] { return second.received().size() >= expected.size(); }));
  EXPECT_EQ(second.received(), expected);
  EXPECT_EQ(game.w().count<online::oBroadClient>(), 1);
  EXPECT_EQ(g.loginName, "new@example.com");
}

// Logs in against the fake server and answers the slots screen with the given slots.
class OnlineSlots : public AccountScreens {
 protected:
  testing_support::LoopbackServer server;

  // Plays the server's side in the order the client needs: wait for the login, accept it, wait for
  // the slots screen, then send the list. The acceptance leaves the input locked and the list
  // unlocks it, so a lock of 0 means that the slots have arrived.
  void logIn(const protocol::StatusCharSlots& slots, std::uint8_t highestRank = 3) {
    open("room_loginNormal");
    common::GlobalState& g = game.g();
    g.bconnectip = "127.0.0.1";
    g.bconnectport = server.port();
    g.trustedCa = server.caFile();
    fill<online::obj_lname>("ann@example.com");
    fill<online::obj_lpwd>("secret12");
    ASSERT_TRUE(game.clickOn<online::obj_loginuser>());
    ASSERT_TRUE(game.waitFor([&] { return !server.received().empty(); }));
    server.send(protocol::encode(protocol::StatusLoginOk{highestRank}));
    ASSERT_TRUE(game.settledIn("room4"));
    EXPECT_EQ(g.maxRankEarned, highestRank);
    server.send(protocol::encode(slots));
    ASSERT_TRUE(game.waitFor([&] { return g.pauseEvents == 0; }));
  }
};

TEST_F(OnlineSlots, AChosenCharacterOpensTheLobbyAtOnceAndALaterRefusalIsStillShown) {
  protocol::SlotRecord record;
  record.slot = 1;
  record.record.name = "Ann";
  record.record.nation = "5";
  record.record.rank = "2";
  logIn(protocol::StatusCharSlots{{record}});
  // The slots screen needs further frames to turn the record into a filled slot. The rank button
  // shows that this is done; a press on a slot still empty would lead to the editor.
  ASSERT_TRUE(game.waitFor([&] { return game.w().exists<characters::obj_rankBtn1>(); }));
  game.click(*characters::slotPanel(game.w(), 1));
  // The server has sent nothing since the list, so reaching the lobby here proves that the choice
  // does not wait for an answer.
  ASSERT_TRUE(game.settledIn("room_mplayLobby"));
  EXPECT_EQ(game.g().userName, "Ann");
  server.send(protocol::encode(protocol::StatusReply{"Character#not found"}));
  EXPECT_TRUE(game.showsMessage("Character#not found"));
}

TEST_F(OnlineSlots, ExtrasGoToTheServerForTheSlotAndItsAnswerSaysSaved) {
  protocol::SlotRecord record;
  record.slot = 2;
  record.record.name = "Bo";
  record.record.nation = "9";
  record.record.avatarHat = "2";
  record.record.rank = "4";
  logIn(protocol::StatusCharSlots{{record}}, 4);
  ASSERT_TRUE(game.waitFor([&] { return game.w().exists<characters::obj_rankBtn2>(); }));
  ASSERT_TRUE(game.clickOn<characters::obj_rankBtn2>());
  ASSERT_TRUE(game.settledIn("rankingInfo"));
  EXPECT_EQ(game.g().charInfo.front(), "Bo");
  ASSERT_TRUE(game.clickOn<characters::obj_unlocks>());
  ASSERT_TRUE(game.settledIn("avatar_unlocks"));
  // The record carries the hat as the text "2"; the editor must have it as a number.
  EXPECT_EQ(game.w().findFirst<characters::avatarCreate>()->hat, 2);
  ASSERT_TRUE(game.clickOn<characters::obj_glasses>());
  // The login and anything after it are already in the received bytes, so the comparison starts
  // from this count.
  const std::size_t before = server.received().size();
  ASSERT_TRUE(game.clickOn<characters::obj_saveBtn>());
  EXPECT_TRUE(shell::busyLabelShown(game.w()));
  // One press on the glasses gives 1, the untouched hat stays 2, and the character in the second
  // slot is addressed as "slot2".
  const protocol::Bytes expected = protocol::encode(protocol::MsgUpdateExtras{1, 2, "slot2"});
  ASSERT_TRUE(game.waitFor([&] { return server.received().size() >= before + expected.size(); }));
  const protocol::Bytes sent = server.received();
  EXPECT_EQ(protocol::Bytes(sent.begin() + static_cast<std::ptrdiff_t>(before), sent.end()), expected);
  server.send(protocol::encode(protocol::StatusExtrasSaved{}));
  EXPECT_TRUE(game.showsMessage("Changes saved"));
  EXPECT_FALSE(shell::busyLabelShown(game.w()));
}

TEST_F(OnlineSlots, BackFromTheOnlineSlotsLogsOut) {
  logIn(protocol::StatusCharSlots{});
  common::GlobalState& g = game.g();
  ASSERT_TRUE(game.clickOn<shell::obj_backBtn>());
  ASSERT_TRUE(game.settledIn("LandingRoom"));
  EXPECT_FALSE(game.w().exists<online::oBroadClient>());
  EXPECT_TRUE(g.loginName.empty());
  // The login had raised the rank to 3, the helper's default; logging out takes it back to 1.
  EXPECT_EQ(g.maxRankEarned, 1);
  // A message the server still sends reaches no game: single play goes on undisturbed.
  server.send(protocol::encode(protocol::StatusServerNotice{"Closing for repairs", 2}));
  // A notice of this kind ends a session with its text, so a client still listening would show it
  // and change the room within these frames.
  game.h.frames(20);
  EXPECT_EQ(game.message(), "");
  EXPECT_EQ(game.w().room(), "LandingRoom");
}

}  // namespace
