// Clients that break the protocol, against the real server program: each is refused or cut off on its
// own, the server stays up, and a player from another address is answered all the while.

#include <gtest/gtest.h>

#include <thread>

#include "server/core/server.h"
#include "server_process_client.h"

namespace server_test {
namespace {

using namespace std::chrono_literals;
using namespace server;

using HostileClient = AgainstTheServer;

protocol::Bytes bytesOf(std::initializer_list<protocol::Bytes> parts) {
  protocol::Bytes all;
  for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

const protocol::Bytes kLogin = protocol::encode(protocol::ClientMessage{bot::loginMessage({"ana@example.com", "secret12"})});

TEST_F(HostileClient, UnreadableBytesEndOnlyTheirOwnConnection) {
  start();
  const protocol::Bytes tooLong(protocol::kMaxStringBytes + 10, 'a');
  const struct {
    const char* what;
    protocol::Bytes bytes;
    bool answered;  // a message that cannot be read is answered; one cut off by the close is not
  } cases[] = {
      {"an unknown id", {200}, true},
      {"an id no client sends", {21, 0}, true},
      {"an oversized string", bytesOf({{1}, tooLong}), true},
      {"a login cut off", protocol::Bytes(kLogin.begin(), kLogin.begin() + 10), false},
      {"an id alone", {1}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TlsTestClient rogue(server->gamePort(), server->caFile(), kAttacker);
    rogue.write(c.bytes);
    if (c.answered) {
      const auto fatal = rogue.next<protocol::StatusFatalError>();
      ASSERT_TRUE(fatal);
      EXPECT_EQ(fatal->message, kLostConnection);
      EXPECT_TRUE(rogue.closedByServer());
    }
  }
  playerLogsIn();
  EXPECT_TRUE(serverRuns());
}

TEST_F(HostileClient, RequestsOutOfTurnAreRefusedOrLeftUnansweredWithoutHarm) {
  start();
  // Before the login, any request ends the connection.
  TlsTestClient early(server->gamePort(), server->caFile(), kAttacker);
  early.write(protocol::ClientMessage{protocol::MsgCharsRequest{}});
  EXPECT_EQ(early.next<protocol::StatusFatalError>().value_or(protocol::StatusFatalError{}).message, kLostConnection);

  // Logged in but in no room, the room's and the match's messages change nothing, and the session goes on.
  auto player = loggingIn(*server, "ana@example.com", "secret12", kPlayer);
  ASSERT_TRUE(player->next<protocol::StatusLoginOk>());
  const protocol::ClientMessage outOfTurn[] = {
      protocol::MsgGameSetup{}, protocol::MsgLeaveRoom{}, protocol::MsgPlayTile{}, protocol::MsgPass{},
      protocol::MsgMoveShown{}, protocol::MsgDoubleSix{}, protocol::MsgSelectChar{"slot9"},
      protocol::MsgDeleteChar{"Nobody"},
  };
  for (const auto& message : outOfTurn) player->write(message);
  player->write(protocol::ClientMessage{protocol::MsgCharsRequest{}});
  bool listed = false;
  for (int i = 0; i < 20 && !listed; ++i) {
    const auto message = player->nextMessage();
    ASSERT_TRUE(message) << "the session ended or fell silent";
    listed = std::holds_alternative<protocol::StatusCharSlots>(*message);
  }
  EXPECT_TRUE(listed);
}

TEST_F(HostileClient, ASecondLoginOnOneConnectionEndsIt) {
  start();
  auto twice = loggingIn(*server, "ana@example.com", "secret12", kAttacker);
  ASSERT_TRUE(twice->next<protocol::StatusLoginOk>());
  twice->write(kLogin);
  EXPECT_EQ(twice->next<protocol::StatusFatalError>().value_or(protocol::StatusFatalError{}).message, kLostConnection);
  EXPECT_TRUE(twice->closedByServer());
  playerLogsIn();
}

TEST_F(HostileClient, AFloodBehindALoginEndsTheConnection) {
  start();
  TlsTestClient rogue(server->gamePort(), server->caFile(), kAttacker);
  rogue.write(bytesOf({kLogin, protocol::Bytes(500, protocol::MsgCharsRequest::kId)}));
  EXPECT_EQ(rogue.next<protocol::StatusFatalError>().value_or(protocol::StatusFatalError{}).message, kLostConnection);
  EXPECT_TRUE(rogue.closedByServer());
  playerLogsIn();
}

TEST_F(HostileClient, AClientThatNeverReadsIsClosedOnceItsOutputPassesTheCap) {
  start("output_cap_bytes = 65536\n");
  // Three characters make each list long, so that the answers soon fill every buffer on the way.
  auto owner = loggingIn(*server, "ana@example.com", "secret12", kPlayer);
  ASSERT_TRUE(owner->next<protocol::StatusLoginOk>());
  const char* names[] = {"Anna", "Bella", "Cora"};
  for (int slot = 1; slot <= 3; ++slot) {
    protocol::MsgCreateChar create;
    create.slotKey = "slot" + std::to_string(slot);
    create.userName = names[slot - 1];
    create.nation = 5;
    owner->write(protocol::ClientMessage{create});
    ASSERT_TRUE(owner->next<protocol::StatusCharStored>()) << names[slot - 1];
  }
  owner->close();

  auto deaf = std::make_unique<TlsTestClient>(server->gamePort(), server->caFile(), kAttacker, 4096);
  deaf->write(kLogin);
  ASSERT_TRUE(deaf->next<protocol::StatusLoginOk>());
  const protocol::Bytes asks(200000, protocol::MsgCharsRequest::kId);
  deaf->tryWrite(asks);  // the server reads on while its answers pile up unread
  const auto began = Clock::now();
  EXPECT_TRUE(server->logShows("bytes unread")) << server->log();
  EXPECT_LT(Clock::now() - began, 20s);
  EXPECT_TRUE(deaf->closedByServer());
  playerLogsIn();
}

}  // namespace
}  // namespace server_test
