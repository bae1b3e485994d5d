/*
 * Drives the game host through real TLS connections on loopback, covering account creation over
 * HTTP, game logins, malformed input and clients that cannot complete the handshake. One
 * background thread runs the host's io_context while the test thread writes and waits for answers.
 * The certificates made for each test serve both sides: the host presents them and the clients
 * trust their authority. Several tests end with an ordinary login, to show that a bad connection
 * leaves the host working.
 */
#include <gtest/gtest.h>

#include <asio.hpp>
#include <thread>

#include "protocol/message_stream.h"
#include "server/net/game_host.h"
#include "server/net/tls.h"
#include "server_fixture.h"
#include "support/temp_folder.h"
#include "support/test_certificates.h"
#include "support/tls_test_client.h"

namespace server_test {
namespace {

using testing_support::TlsTestClient;

class OverSockets : public ServerFixture {
 protected:
  void SetUp() override {
    // Port 0 lets the system pick free ports, which tests then ask the host for. The host exists
    // before the thread starts because io_context::run returns at once when it has no work.
    host.emplace(io, tls, server, accounts, hasher, asio::ip::make_address("127.0.0.1"), 0, 0, LogSink{});
    ioThread = std::thread([this] { io.run(); });
  }
  void TearDown() override {
    // The order matters: stopping the host lets run() return, the join waits for that, and the
    // host is destroyed once no thread can still be running its handlers.
    host->stop();
    ioThread.join();
    host.reset();
  }

  TlsTestClient client(std::uint16_t port) { return TlsTestClient(port, certificates.caFile); }

  // Members are built in this order and each needs the one before: the folder holds the
  // certificate files, and the TLS context loads them.
  testing_support::TempFolder folder;
  testing_support::TestCertificates certificates{folder.path()};
  asio::ssl::context tls = serverTlsContext(certificates.certificateFile, certificates.keyFile);
  asio::io_context io;
  std::optional<GameHost> host;
  std::thread ioThread;
};

TEST_F(OverSockets, AnAccountMadeOverHttpLogsInAndListsItsCharacters) {
  TlsTestClient web = client(host->httpPort());
  // The password goes as base64 and is then URL-encoded, because base64 may contain +, / and =,
  // which have meanings of their own in a form.
  const std::string form = "username=ana%40example.com&pwd=" + engine::urlEncode(engine::base64Encode("secret12")) +
                           "&cond=" + kServiceCode;
  web.write("POST /createAccount.php HTTP/1.1\r\nHost: localhost\r\nContent-Type: application/x-www-form-urlencoded\r\n"
            "Content-Length: " + std::to_string(form.size()) + "\r\n\r\n" + form);
  const std::string reply = web.readToEnd();
  EXPECT_EQ(reply.substr(0, 15), "HTTP/1.1 200 OK");
  // The body starts after the blank line, four characters past the place where its line breaks
  // begin.
  EXPECT_EQ(reply.substr(reply.find("\r\n\r\n") + 4), kAccountCreated);

  TlsTestClient game = client(host->gamePort());
  // The login and the request after it arrive in one piece, as a quick client may send them.
  protocol::Bytes bytes = protocol::encode(loginFor("ana@example.com", "secret12"));
  const protocol::Bytes request = protocol::encode(protocol::MsgCharsRequest{});
  bytes.insert(bytes.end(), request.begin(), request.end());
  game.write(bytes);
  // The answers come back in the order of the requests, the login first, although both arrived in
  // one write.
  const auto login = game.nextMessage();
  ASSERT_TRUE(login);
  EXPECT_TRUE(std::holds_alternative<protocol::StatusLoginOk>(*login));
  const auto slots = game.nextMessage();
  ASSERT_TRUE(slots);
  ASSERT_TRUE(std::holds_alternative<protocol::StatusCharSlots>(*slots));
  EXPECT_TRUE(std::get<protocol::StatusCharSlots>(*slots).slots.empty());
}

TEST_F(OverSockets, MalformedBytesGetAFatalErrorAndACloseAndTheServerGoesOn) {
  TlsTestClient rogue = client(host->gamePort());
  // These bytes do not form a message the server accepts. The client gets a readable error first
  // and the close after it.
  rogue.write(protocol::Bytes{99, 1, 2, 3});
  const auto answer = rogue.nextMessage();
  ASSERT_TRUE(answer);
  ASSERT_TRUE(std::holds_alternative<protocol::StatusFatalError>(*answer));
  EXPECT_EQ(std::get<protocol::StatusFatalError>(*answer).message, kLostConnection);
  EXPECT_TRUE(rogue.closedByServer());

  makeAccount("bob@example.com", "secret34");
  // A second connection logs in after the first was dropped, so the error ended one client's
  // connection and not the host.
  TlsTestClient next = client(host->gamePort());
  next.write(protocol::encode(loginFor("bob@example.com", "secret34")));
  const auto login = next.nextMessage();
  ASSERT_TRUE(login);
  EXPECT_TRUE(std::holds_alternative<protocol::StatusLoginOk>(*login));
}

TEST_F(OverSockets, AMalformedHttpRequestIsAnsweredAndClosed) {
  TlsTestClient web = client(host->httpPort());
  // A chunked body is answered with status 501, and the reply can be read to its end because the
  // server then closes.
  web.write("POST /createAccount.php HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n");
  EXPECT_EQ(web.readToEnd().substr(0, 12), "HTTP/1.1 501");
}

TEST_F(OverSockets, NeitherPortSpeaksPlainTextOrToAClientThatTrustsAnotherAuthority) {
  // A second authority, unrelated to the host's certificate. A client trusting it rejects the host
  // during the handshake, so its constructor throws.
  const testing_support::TestCertificates stranger(folder.path(), "stranger");
  for (const std::uint16_t port : {host->gamePort(), host->httpPort()}) {
    SCOPED_TRACE(port);
    EXPECT_THROW(TlsTestClient(port, stranger.caFile), asio::system_error);

    // A plain-text login gets no plain-text answer, only the end of the connection.
    asio::io_context plainIo;
    asio::ip::tcp::socket plain(plainIo);
    plain.connect({asio::ip::make_address("127.0.0.1"), port});
    asio::write(plain, asio::buffer(protocol::encode(loginFor("ana@example.com", "secret12"))));
    std::string answer;
    // The read loop ends at the first error, end of stream included. A failed read returns 0
    // bytes, so the last append adds nothing.
    asio::error_code error;
    std::array<char, 512> buffer{};
    while (!error) answer.append(buffer.data(), plain.read_some(asio::buffer(buffer), error));
    // No account exists for this address yet, so a server that read the plain text would have a
    // refusal to send.
    EXPECT_EQ(answer.find("Incorrect"), std::string::npos);
    // 0x15 is the record type of a TLS alert, which the server may send before it closes.
    EXPECT_TRUE(answer.empty() || static_cast<unsigned char>(answer[0]) == 0x15) << "a TLS alert at most";
  }
  // The server goes on for a client that trusts it.
  makeAccount("ana@example.com", "secret12");
  TlsTestClient game = client(host->gamePort());
  game.write(protocol::encode(loginFor("ana@example.com", "secret12")));
  EXPECT_TRUE(game.next<protocol::StatusLoginOk>());
}

}  // namespace
}  // namespace server_test
