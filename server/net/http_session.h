#pragma once
// One account-service connection: one request, one reply, then the connection closes. A client that
// has not finished its request within the deadline is cut off.

#include <asio.hpp>

#include <array>
#include <memory>
#include <string>

#include "server/core/http_request.h"

namespace server {

class GameHost;

class HttpSession : public std::enable_shared_from_this<HttpSession> {
 public:
  static constexpr auto kDeadline = std::chrono::seconds(10);

  HttpSession(asio::ip::tcp::socket socket, GameHost& host);
  void start();

 private:
  void read();
  void reply(const HttpReply& reply);
  void close();

  asio::ip::tcp::socket socket_;
  asio::steady_timer deadline_;
  GameHost& host_;
  std::array<char, 2048> readBuffer_{};
  HttpRequestParser parser_;
  std::string answer_;
};

}  // namespace server
