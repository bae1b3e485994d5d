#pragma once
// One game client on an asio context, speaking the protocol as the game does, over TLS with the
// server's certificate checked against the authority it is given: send a message, hear every server
// message as it arrives. Many of them share one thread, so one process can be hundreds
// of players. Each client may take its own loopback source address, so that a test or a load run
// from one machine looks like players from many addresses.
//
// The steps of a player (log in, list characters, later host, join and play) are built on send() and
// the message handler; this class knows only the wire.

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <asio.hpp>
#include <asio/ssl.hpp>

#include "protocol/client_messages.h"
#include "protocol/message_stream.h"
#include "protocol/server_messages.h"

namespace bot {

struct Credentials {
  std::string email;
  std::string password;
};

// What the game sends to log in with these credentials.
protocol::MsgLogin loginMessage(const Credentials& credentials, const std::string& version = "1.0.1");

// A client's TLS settings that trust only the authority in caFile (PEM), as the game does.
asio::ssl::context clientTls(const std::string& caFile);

class BotClient : public std::enable_shared_from_this<BotClient> {
 public:
  using MessageHandler = std::function<void(const protocol::ServerMessage&)>;
  // Why the connection ended: "" when we closed it, else the error or "closed by the server".
  using EndHandler = std::function<void(const std::string& why)>;

  // The server's certificate must name the server's address.
  BotClient(asio::io_context& io, asio::ssl::context& tls, asio::ip::tcp::endpoint server,
            std::optional<asio::ip::address> source = {});

  void onMessage(MessageHandler handler) { onMessage_ = std::move(handler); }
  void onEnd(EndHandler handler) { onEnd_ = std::move(handler); }
  // Connects and shakes hands, then calls `connected` with the error (none on success) and starts
  // reading.
  void connect(std::function<void(asio::error_code)> connected);
  void send(const protocol::ClientMessage& message);
  void sendBytes(protocol::Bytes bytes);
  void close();
  bool open() const { return open_; }
  // Bytes the server has taken so far; safe to read from any thread.
  std::size_t bytesSent() const { return bytesSent_; }

 private:
  void read();
  void writeNext();
  void end(const std::string& why);

  asio::ssl::stream<asio::ip::tcp::socket> socket_;
  asio::ip::tcp::endpoint server_;
  std::optional<asio::ip::address> source_;
  MessageHandler onMessage_;
  EndHandler onEnd_;
  std::array<std::uint8_t, 4096> buffer_{};
  protocol::ServerMessageStream stream_;
  std::vector<protocol::Bytes> writes_;
  std::atomic<std::size_t> bytesSent_{0};
  bool writing_ = false;
  bool open_ = false;
};

// The loopback address of the n-th source (n from 0): 127.1.0.1, 127.1.0.2, ..., so that each stands
// for one player's address.
asio::ip::address loopbackSource(std::size_t n);

}  // namespace bot
