#include <gtest/gtest.h>

#include "engine/encoding.h"
#include "server_fixture.h"
#include "support/server_process.h"
#include "support/tls_test_client.h"

namespace server_test {
namespace {

using testing_support::ServerProcess;
using testing_support::TlsTestClient;

std::string createAccountOverHttps(const ServerProcess& server, const std::string& email, const std::string& password) {
  TlsTestClient web(server.httpPort(), server.caFile());
  const std::string form = "username=" + engine::urlEncode(email) +
                           "&pwd=" + engine::urlEncode(engine::base64Encode(password)) + "&cond=" +
                           ServerProcess::kServiceCode;
  web.write("POST /createAccount.php HTTP/1.1\r\nHost: localhost\r\nContent-Type: application/x-www-form-urlencoded\r\n"
            "Content-Length: " + std::to_string(form.size()) + "\r\n\r\n" + form);
  const std::string reply = web.readToEnd();
  return reply.substr(reply.find("\r\n\r\n") + 4);
}

TEST(RealServer, CharactersMadeOverTlsOutliveARestart) {
  ServerProcess server;
  ASSERT_EQ(createAccountOverHttps(server, "ana@example.com", "secret12"), kAccountCreated);
  {
    TlsTestClient game(server.gamePort(), server.caFile());
    game.write(protocol::encode(loginFor("ana@example.com", "secret12")));
    ASSERT_TRUE(game.next<protocol::StatusLoginOk>());
    game.write(protocol::encode(protocol::MsgCreateChar{"slot2", "keisha", 52, 1, 2, 3, 1, 4, 5, 6, 2}));
    EXPECT_TRUE(game.next<protocol::StatusCharStored>());
    game.write(protocol::encode(protocol::MsgCreateChar{"slot3", "KEISHA", 52, 1, 2, 3, 1, 4, 5, 6, 2}));
    const auto refused = game.next<protocol::StatusCharRefused>();
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->reason, kNameTaken);
  }
  EXPECT_TRUE(server.logShows("event=character outcome=made in slot 2"));

  server.restart();
  TlsTestClient game(server.gamePort(), server.caFile());
  game.write(protocol::encode(loginFor("ana@example.com", "secret12")));
  ASSERT_TRUE(game.next<protocol::StatusLoginOk>());
  game.write(protocol::encode(protocol::MsgCharsRequest{}));
  const auto slots = game.next<protocol::StatusCharSlots>();
  ASSERT_TRUE(slots);
  ASSERT_EQ(slots->slots.size(), 1u);
  EXPECT_EQ(slots->slots[0].slot, 2);
  EXPECT_EQ(slots->slots[0].record.name, "Keisha");
  EXPECT_EQ(slots->slots[0].record.avatarHair, "6");
}

TEST(RealServer, AWrongPasswordIsToldBeforeTheClose) {
  ServerProcess server;
  ASSERT_EQ(createAccountOverHttps(server, "bob@example.com", "secret34"), kAccountCreated);
  TlsTestClient game(server.gamePort(), server.caFile());
  game.write(protocol::encode(loginFor("bob@example.com", "wrong999")));
  const auto refused = game.next<protocol::StatusFatalError>();
  ASSERT_TRUE(refused);
  EXPECT_EQ(refused->message, kWrongLogin);
  EXPECT_TRUE(game.closedByServer());
}

}  // namespace
}  // namespace server_test
