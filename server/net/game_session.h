#pragma once
// One game connection: reads bytes into a ClientMessageStream and hands each message to the host;
// writes encoded server messages one at a time from its queue. A write that the client does not take
// within the write time-out ends the connection, as the client's own sockets do.

#include <asio.hpp>

#include <deque>
#include <memory>

#include "protocol/message_stream.h"
#include "server/core/server.h"

namespace server {

class GameHost;

class GameSession : public std::enable_shared_from_this<GameSession> {
 public:
  static constexpr auto kWriteTimeout = std::chrono::milliseconds(3000);
  // A client that asks and never reads would otherwise grow its queue for the whole write time-out.
  static constexpr std::size_t kMostQueuedBytes = 256 * 1024;

  GameSession(asio::ip::tcp::socket socket, GameHost& host, SessionId id);

  void start();
  void send(protocol::Bytes bytes);
  // Closes once everything queued has been written.
  void closeAfterWrites();
  void closeNow();
  std::string address() const;

 private:
  void read();
  void writeNext();

  asio::ip::tcp::socket socket_;
  asio::steady_timer writeDeadline_;
  GameHost& host_;
  SessionId id_;
  std::array<std::uint8_t, 4096> readBuffer_{};
  protocol::ClientMessageStream stream_;
  std::deque<protocol::Bytes> writes_;
  std::size_t queuedBytes_ = 0;
  bool closing_ = false;
  bool closed_ = false;
};

}  // namespace server
