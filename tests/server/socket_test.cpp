#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/time.h>

#include <asio.hpp>
#include <thread>

#include "protocol/message_stream.h"
#include "server/net/game_host.h"
#include "server_fixture.h"

namespace server_test {
namespace {

using asio::ip::tcp;

// A blocking client whose reads give up after a few seconds, so a silent server fails the test
// instead of hanging it.
class TestClient {
 public:
  TestClient(asio::io_context& io, std::uint16_t port) : socket_(io) {
    socket_.connect({asio::ip::make_address("127.0.0.1"), port});
    const timeval timeout{5, 0};
    setsockopt(socket_.native_handle(), SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
  }

  void write(const protocol::Bytes& bytes) { asio::write(socket_, asio::buffer(bytes)); }
  void write(std::string_view text) { asio::write(socket_, asio::buffer(text)); }

  // The next server message, or nothing when the connection ends or stays silent.
  std::optional<protocol::ServerMessage> nextMessage() {
    while (true) {
      if (auto message = stream_.next()) return message;
      std::array<std::uint8_t, 512> buffer{};
      asio::error_code error;
      const std::size_t n = socket_.read_some(asio::buffer(buffer), error);
      if (error) return std::nullopt;
      stream_.feed(std::span(buffer.data(), n));
    }
  }

  std::string readToEnd() {
    std::string all;
    asio::error_code error;
    std::array<char, 512> buffer{};
    while (!error) all.append(buffer.data(), socket_.read_some(asio::buffer(buffer), error));
    return all;
  }

  // True when the server closed the connection (rather than the read timing out).
  bool closedByServer() {
    std::array<std::uint8_t, 16> buffer{};
    asio::error_code error;
    socket_.read_some(asio::buffer(buffer), error);
    return error == asio::error::eof || error == asio::error::connection_reset;
  }

 private:
  tcp::socket socket_;
  protocol::ServerMessageStream stream_;
};

class OverSockets : public ServerFixture {
 protected:
  void SetUp() override {
    host.emplace(io, server, accounts, hasher, asio::ip::make_address("127.0.0.1"), 0, 0, LogSink{});
    ioThread = std::thread([this] { io.run(); });
  }
  void TearDown() override {
    host->stop();
    ioThread.join();
    host.reset();
  }

  asio::io_context io;
  asio::io_context clientIo;
  std::optional<GameHost> host;
  std::thread ioThread;
};

TEST_F(OverSockets, AnAccountMadeOverHttpLogsInAndListsItsCharacters) {
  TestClient web(clientIo, host->httpPort());
  const std::string form = "username=ana%40example.com&pwd=" + engine::urlEncode(engine::base64Encode("secret12")) +
                           "&cond=" + kServiceCode;
  web.write("POST /createAccount.php HTTP/1.1\r\nHost: localhost\r\nContent-Type: application/x-www-form-urlencoded\r\n"
            "Content-Length: " + std::to_string(form.size()) + "\r\n\r\n" + form);
  const std::string reply = web.readToEnd();
  EXPECT_EQ(reply.substr(0, 15), "HTTP/1.1 200 OK");
  EXPECT_EQ(reply.substr(reply.find("\r\n\r\n") + 4), kAccountCreated);

  TestClient game(clientIo, host->gamePort());
  // The login and the request after it arrive in one piece, as a quick client may send them.
  protocol::Bytes bytes = protocol::encode(loginFor("ana@example.com", "secret12"));
  const protocol::Bytes request = protocol::encode(protocol::MsgCharsRequest{});
  bytes.insert(bytes.end(), request.begin(), request.end());
  game.write(bytes);
  const auto login = game.nextMessage();
  ASSERT_TRUE(login);
  EXPECT_TRUE(std::holds_alternative<protocol::StatusLoginOk>(*login));
  const auto slots = game.nextMessage();
  ASSERT_TRUE(slots);
  ASSERT_TRUE(std::holds_alternative<protocol::StatusCharSlots>(*slots));
  EXPECT_TRUE(std::get<protocol::StatusCharSlots>(*slots).slots.empty());
}

TEST_F(OverSockets, MalformedBytesGetAFatalErrorAndACloseAndTheServerGoesOn) {
  TestClient rogue(clientIo, host->gamePort());
  rogue.write(protocol::Bytes{99, 1, 2, 3});
  const auto answer = rogue.nextMessage();
  ASSERT_TRUE(answer);
  ASSERT_TRUE(std::holds_alternative<protocol::StatusFatalError>(*answer));
  EXPECT_EQ(std::get<protocol::StatusFatalError>(*answer).message, kLostConnection);
  EXPECT_TRUE(rogue.closedByServer());

  makeAccount("bob@example.com", "secret34");
  TestClient next(clientIo, host->gamePort());
  next.write(protocol::encode(loginFor("bob@example.com", "secret34")));
  const auto login = next.nextMessage();
  ASSERT_TRUE(login);
  EXPECT_TRUE(std::holds_alternative<protocol::StatusLoginOk>(*login));
}

TEST_F(OverSockets, AMalformedHttpRequestIsAnsweredAndClosed) {
  TestClient web(clientIo, host->httpPort());
  web.write("POST /createAccount.php HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n");
  EXPECT_EQ(web.readToEnd().substr(0, 12), "HTTP/1.1 501");
}

}  // namespace
}  // namespace server_test
