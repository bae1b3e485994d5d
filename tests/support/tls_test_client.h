#pragma once
// A blocking TLS client for socket tests of the game server: it trusts only the given authority and
// checks that the server's certificate names 127.0.0.1, as the game does. Its reads give up after half a
// minute, so a silent server fails the test instead of hanging it.

#include <sys/socket.h>
#include <sys/time.h>

#include <array>
#include <asio.hpp>
#include <asio/ssl.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "protocol/message_stream.h"

namespace testing_support {

class TlsTestClient {
 public:
  // Throws asio::system_error when the connection or the handshake fails (a certificate that does
  // not verify, say). `source`: the loopback address to connect from, so that one test can be clients
  // of several addresses; `receiveBuffer`: a socket receive buffer this small, in bytes, when not 0.
  TlsTestClient(std::uint16_t port, const std::string& caFile, const std::string& source = "127.0.0.1",
                int receiveBuffer = 0)
      : tls_(asio::ssl::context::tls_client), socket_(io_, tls_) {
    tls_.load_verify_file(caFile);
    socket_.set_verify_mode(asio::ssl::verify_peer);  // the stream took the context's mode when it was made
    socket_.set_verify_callback(asio::ssl::host_name_verification("127.0.0.1"));
    auto& tcp = socket_.next_layer();
    tcp.open(asio::ip::tcp::v4());
    if (receiveBuffer > 0) setsockopt(tcp.native_handle(), SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
    tcp.bind({asio::ip::make_address(source), 0});
    tcp.connect({asio::ip::make_address("127.0.0.1"), port});
    const timeval timeout{30, 0};  // a loaded machine hashes a password slowly
    setsockopt(socket_.next_layer().native_handle(), SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
    socket_.handshake(asio::ssl::stream_base::client);
  }

  void write(const protocol::Bytes& bytes) { asio::write(socket_, asio::buffer(bytes)); }
  void write(std::string_view text) { asio::write(socket_, asio::buffer(text)); }
  void write(const protocol::ClientMessage& message) { write(protocol::encode(message)); }
  // False once the connection is gone.
  bool tryWrite(const protocol::Bytes& bytes) {
    asio::error_code error;
    asio::write(socket_, asio::buffer(bytes), error);
    return !error;
  }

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

  // The next message when it is a Status; nothing otherwise.
  template <class Status>
  std::optional<Status> next() {
    const auto message = nextMessage();
    const Status* status = message ? std::get_if<Status>(&*message) : nullptr;
    return status ? std::optional<Status>(*status) : std::nullopt;
  }

  std::string readToEnd() {
    std::string all;
    asio::error_code error;
    std::array<char, 512> buffer{};
    while (!error) all.append(buffer.data(), socket_.read_some(asio::buffer(buffer), error));
    return all;
  }

  // True when the server closed the connection (rather than the read timing out); what it sent first
  // is skipped.
  bool closedByServer() {
    std::array<std::uint8_t, 4096> buffer{};
    asio::error_code error;
    while (!error) socket_.read_some(asio::buffer(buffer), error);
    return error == asio::error::eof || error == asio::error::connection_reset ||
           error == asio::ssl::error::stream_truncated;
  }

  // Safe while another thread is blocked reading or writing: the shutdown of the socket wakes it.
  void close() {
    asio::error_code ignored;
    socket_.next_layer().shutdown(asio::ip::tcp::socket::shutdown_both, ignored);
  }

 private:
  asio::io_context io_;
  asio::ssl::context tls_;
  asio::ssl::stream<asio::ip::tcp::socket> socket_;
  protocol::ServerMessageStream stream_;
};

}  // namespace testing_support
