#pragma once
// A blocking game or account-service client for the socket tests. Its reads give up after a few
// seconds, so a silent server fails the test instead of hanging it; it may take a loopback source
// address of its own, so that one test can be clients from several addresses.

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/time.h>

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include <asio.hpp>

#include "protocol/message_stream.h"

namespace server_test {

class WireClient {
 public:
  static constexpr int kReadTimeoutSeconds = 10;

  WireClient(asio::io_context& io, std::uint16_t port, const std::string& source = "127.0.0.1", int receiveBuffer = 0)
      : socket_(io) {
    socket_.open(asio::ip::tcp::v4());
    if (receiveBuffer > 0) setsockopt(socket_.native_handle(), SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
    socket_.bind({asio::ip::make_address(source), 0});
    socket_.connect({asio::ip::make_address("127.0.0.1"), port});
    const timeval timeout{kReadTimeoutSeconds, 0};
    setsockopt(socket_.native_handle(), SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
  }

  void write(const protocol::Bytes& bytes) { asio::write(socket_, asio::buffer(bytes)); }
  void write(std::string_view text) { asio::write(socket_, asio::buffer(text)); }
  void write(const protocol::ClientMessage& message) { write(protocol::encode(message)); }
  // False once the server has closed the connection.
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

  template <class Status>
  std::optional<Status> next() {
    const auto message = nextMessage();
    if (!message) return std::nullopt;
    const auto* status = std::get_if<Status>(&*message);
    return status ? std::optional<Status>(*status) : std::nullopt;
  }

  std::string readToEnd() {
    std::string all;
    asio::error_code error;
    std::array<char, 512> buffer{};
    while (!error) all.append(buffer.data(), socket_.read_some(asio::buffer(buffer), error));
    return all;
  }

  // True when the server closed the connection (rather than the read timing out). What it sent
  // before closing is skipped.
  bool closedByServer() {
    std::array<std::uint8_t, 4096> buffer{};
    asio::error_code error;
    while (!error) socket_.read_some(asio::buffer(buffer), error);
    return error == asio::error::eof || error == asio::error::connection_reset;
  }

  // Safe while another thread is blocked reading or writing: the shutdown wakes it.
  void close() {
    asio::error_code ignored;
    socket_.shutdown(asio::ip::tcp::socket::shutdown_both, ignored);
    socket_.close(ignored);
  }

 private:
  asio::ip::tcp::socket socket_;
  protocol::ServerMessageStream stream_;
};

// The body of an account-service reply, or "" when none came.
inline std::string replyBody(const std::string& reply) {
  const std::size_t start = reply.find("\r\n\r\n");
  return start == std::string::npos ? std::string() : reply.substr(start + 4);
}

}  // namespace server_test
