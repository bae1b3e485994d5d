#pragma once
// A listening socket that hands each accepted connection on. When the process has no file descriptor
// left, accepting fails at once for as long as that lasts, so the listener waits a moment before it
// tries again instead of spinning; the connections meanwhile wait in the kernel's backlog.

#include <cstdint>
#include <functional>

#include <asio.hpp>

#include "server/core/log.h"

namespace server {

class Listener {
 public:
  using Handler = std::function<void(asio::ip::tcp::socket)>;
  static constexpr auto kRetryAfterFailure = std::chrono::milliseconds(200);

  // Listens at once; port 0 takes any free port.
  Listener(asio::io_context& io, const asio::ip::address& address, std::uint16_t port, Handler handler, LogSink log);
  std::uint16_t port() const { return acceptor_.local_endpoint().port(); }
  void close();

 private:
  void accept();

  asio::ip::tcp::acceptor acceptor_;
  asio::steady_timer retry_;
  Handler handler_;
  LogSink log_;
  bool closed_ = false;
  bool failing_ = false;  // logged once a spell of failures, not once a retry
};

}  // namespace server
