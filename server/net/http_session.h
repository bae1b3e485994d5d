#pragma once
// One account-service connection over TLS: the handshake, one request, one reply, then the
// connection closes. A client that has not finished its request within the deadline is cut off. The connection is still read while the
// request is handled, so that bytes after the request refuse it however they arrive.

#include <array>
#include <atomic>
#include <memory>
#include <string>

#include <asio.hpp>
#include <asio/ssl.hpp>

#include "server/core/http_request.h"

namespace server {

class GameHost;

class HttpSession : public std::enable_shared_from_this<HttpSession> {
 public:
  HttpSession(asio::ip::tcp::socket socket, asio::ssl::context& tls, GameHost& host, std::string address,
              std::chrono::steady_clock::duration deadline);
  void start();

 private:
  void read();
  void received(std::string_view bytes);
  void reply(const HttpReply& reply);
  void close();

  asio::ssl::stream<asio::ip::tcp::socket> socket_;
  asio::steady_timer deadline_;
  GameHost& host_;
  std::string address_;
  std::chrono::steady_clock::duration deadlineAfter_;
  std::array<char, 2048> readBuffer_{};
  HttpRequestParser parser_;
  // Set once the request is answered or refused: the host's work on it is no longer wanted.
  std::shared_ptr<std::atomic<bool>> withdrawn_ = std::make_shared<std::atomic<bool>>(false);
  bool handedOn_ = false;
  bool replied_ = false;
  bool closed_ = false;
  std::string answer_;
};

}  // namespace server
