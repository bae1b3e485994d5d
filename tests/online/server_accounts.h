#pragma once
// Accounts and characters made on the real server the way the game makes them: the account over the
// account service's form, the character over the game port.

#include <string>

#include "engine/encoding.h"
#include "protocol/client_messages.h"
#include "protocol/server_messages.h"
#include "support/server_process.h"
#include "support/tls_test_client.h"

namespace online_test {

inline bool createAccount(const testing_support::ServerProcess& server, const std::string& email,
                          const std::string& password) {
  testing_support::TlsTestClient http(server.httpPort(), server.caFile());
  const std::string body = "username=" + engine::urlEncode(email) +
                           "&pwd=" + engine::urlEncode(engine::base64Encode(password)) + "&cond=" +
                           testing_support::ServerProcess::kServiceCode;
  http.write("POST /createAccount.php HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n"
             "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: " +
             std::to_string(body.size()) + "\r\n\r\n" + body);
  return http.readToEnd().find("created") != std::string::npos;
}

inline protocol::MsgLogin loginMessage(const std::string& email, const std::string& password) {
  return {engine::base64Encode(email), engine::md5Hex(engine::base64Encode(password)), "1.0.1"};
}

// Logs in on the game port and makes the account's first character.
inline bool createCharacter(const testing_support::ServerProcess& server, const std::string& email,
                            const std::string& password, const std::string& name, int nation) {
  testing_support::TlsTestClient game(server.gamePort(), server.caFile());
  game.write(protocol::encode(loginMessage(email, password)));
  if (!game.next<protocol::StatusLoginOk>()) return false;
  game.write(protocol::encode(protocol::MsgCreateChar{"slot1", name, static_cast<std::uint8_t>(nation)}));
  return game.next<protocol::StatusCharStored>().has_value();
}

}  // namespace online_test
