#pragma once
// One game connection over TLS: after the handshake it reads bytes into a ClientMessageStream and
// hands each message to the host; it writes what the server sends meanwhile in one write, holding it
// until the handshake is done. A write that the client does not take within the write time-out, or a
// handshake not finished within its own, ends the connection, as the client's own sockets do, and so
// does output piling up past its cap (a client that asks and never reads).
//
// Reading waits while the session's messages are with the logic (see ReadBudget): a flood is read
// only as fast as it is answered.

#include <array>
#include <memory>
#include <string>

#include <asio.hpp>
#include <asio/ssl.hpp>

#include "protocol/message_stream.h"
#include "server/core/server.h"
#include "server/net/read_budget.h"

namespace server {

class GameHost;

class GameSession : public std::enable_shared_from_this<GameSession> {
 public:
  static constexpr auto kWriteTimeout = std::chrono::milliseconds(3000);
  static constexpr auto kHandshakeTimeout = std::chrono::seconds(10);

  GameSession(asio::ip::tcp::socket socket, asio::ssl::context& tls, GameHost& host, SessionId id,
              std::size_t readBudget, std::size_t outputCap);

  void start();
  void send(protocol::Bytes bytes);
  // The logic has answered one of the messages this session handed it.
  void answered();
  // Closes once everything queued has been written.
  void closeAfterWrites();
  void closeNow();
  const std::string& address() const { return address_; }

 private:
  void read();
  // Hands the logic what the budget allows of the messages received, and reads on once it holds none.
  void pump();
  void flushSoon();
  void writePending();

  asio::ssl::stream<asio::ip::tcp::socket> socket_;
  asio::steady_timer writeDeadline_;
  GameHost& host_;
  SessionId id_;
  std::string address_;
  std::array<std::uint8_t, 4096> readBuffer_{};
  protocol::ClientMessageStream stream_;
  ReadBudget budget_;
  protocol::Bytes pending_;   // sent since the write in flight began
  protocol::Bytes inFlight_;  // being written
  std::size_t outputCap_;
  bool secured_ = false;  // the handshake is done
  bool reading_ = false;
  bool streamLost_ = false;
  bool closing_ = false;
  bool closed_ = false;
  bool flushPosted_ = false;
};

}  // namespace server
