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
    WireClient rogue(io, server->gamePort(), kAttacker);
    rogue.write(c.bytes);
    if (c.answered) {
      const auto fatal = rogue.next<protocol::StatusFatalError>();
      ASSERT_TRUE(fatal);
      EXPECT_EQ(fatal->message, kLostConnection);
      EXPECT_TRUE(rogue.closedByServer());
    }
  }
  playerLogsIn();
  EXPECT_TRUE(server->running());
}

TEST_F(HostileClient, RequestsOutOfTurnAreRefusedOrLeftUnansweredWithoutHarm) {
  start();
  // Before the login, any request ends the connection.
  WireClient early(io, server->gamePort(), kAttacker);
  early.write(protocol::ClientMessage{protocol::MsgCharsRequest{}});
  EXPECT_EQ(early.next<protocol::StatusFatalError>().value_or(protocol::StatusFatalError{}).message, kLostConnection);

  // Logged in but in no room, the room's and the match's messages change nothing, and the session goes on.
  auto player = loggingIn(io, *server, "ana@example.com", "secret12", kPlayer);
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
  auto twice = loggingIn(io, *server, "ana@example.com", "secret12", kAttacker);
  ASSERT_TRUE(twice->next<protocol::StatusLoginOk>());
  twice->write(kLogin);
  EXPECT_EQ(twice->next<protocol::StatusFatalError>().value_or(protocol::StatusFatalError{}).message, kLostConnection);
  EXPECT_TRUE(twice->closedByServer());
  playerLogsIn();
}

TEST_F(HostileClient, AFloodBehindALoginEndsTheConnection) {
  start();
  WireClient rogue(io, server->gamePort(), kAttacker);
  rogue.write(bytesOf({kLogin, protocol::Bytes(500, protocol::MsgCharsRequest::kId)}));
  EXPECT_EQ(rogue.next<protocol::StatusFatalError>().value_or(protocol::StatusFatalError{}).message, kLostConnection);
  EXPECT_TRUE(rogue.closedByServer());
  playerLogsIn();
}

TEST_F(HostileClient, AClientThatNeverReadsIsClosedOnceItsOutputPassesTheCap) {
  start("output_cap_bytes = 65536\n");
  // Three characters make each list long, so that the answers soon fill every buffer on the way.
  auto owner = loggingIn(io, *server, "ana@example.com", "secret12", kPlayer);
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

  auto deaf = std::make_unique<WireClient>(io, server->gamePort(), kAttacker, 4096);
  deaf->write(kLogin);
  ASSERT_TRUE(deaf->next<protocol::StatusLoginOk>());
  const protocol::Bytes asks(200000, protocol::MsgCharsRequest::kId);
  deaf->tryWrite(asks);  // the server reads on while its answers pile up unread
  const auto began = Clock::now();
  while (server->logLinesWith("bytes unread") == 0 && Clock::now() - began < 20s) std::this_thread::sleep_for(100ms);
  EXPECT_EQ(server->logLinesWith("bytes unread"), 1u) << server->log();
  EXPECT_TRUE(deaf->closedByServer());
  playerLogsIn();
}

}  // namespace
}  // namespace server_test
