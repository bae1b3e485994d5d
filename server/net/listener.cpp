/*
 * Opens a listening socket and keeps one accept pending, each completion starting the next at once
 * or after a pause. The callbacks hold a plain this, so the Listener must exist until they have
 * run.
 */
#include "server/net/listener.h"

namespace server {
namespace {

// These overloads throw, so a port that cannot be bound makes the constructor fail.
asio::ip::tcp::acceptor listening(asio::io_context& io, const asio::ip::address& address, std::uint16_t port) {
  asio::ip::tcp::acceptor acceptor(io);
  const asio::ip::tcp::endpoint endpoint(address, port);
  acceptor.open(endpoint.protocol());
  // Has to be set before bind() to have an effect on it.
  acceptor.set_option(asio::ip::tcp::acceptor::reuse_address(true));
  acceptor.bind(endpoint);
  acceptor.listen();
  return acceptor;
}

}  // namespace

Listener::Listener(asio::io_context& io, const asio::ip::address& address, std::uint16_t port, Handler handler,
                   LogSink log)
    : acceptor_(listening(io, address, port)), retry_(io), handler_(std::move(handler)), log_(std::move(log)) {
  accept();
}

void Listener::close() {
  // Set first, so that the accept aborted by the close is neither logged nor retried.
  closed_ = true;
  asio::error_code ignored;
  acceptor_.close(ignored);
  retry_.cancel();
}

void Listener::accept() {
  acceptor_.async_accept([this](asio::error_code error, asio::ip::tcp::socket socket) {
    if (closed_) return;
    if (!error) {
      failing_ = false;
      handler_(std::move(socket));
      accept();
      return;
    }
    // A client that gave up while queued is no reason to wait.
    if (error == asio::error::connection_aborted) {
      accept();
      return;
    }
    if (!failing_ && log_)
      log_(logLine({std::nullopt, {}, std::nullopt, "accept", "failed on port " + std::to_string(port()) + ": " + error.message()}));
    failing_ = true;
    retry_.expires_after(kRetryAfterFailure);
    retry_.async_wait([this](asio::error_code waitError) {
      // A wait that had already expired when close() cancelled it still arrives without an error,
      // hence the second test.
      if (!waitError && !closed_) accept();
    });
  });
}

}  // namespace server
