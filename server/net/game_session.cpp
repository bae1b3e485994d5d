/*
 * Moves bytes between one TLS socket and the host through asio callbacks, which hold a shared_ptr
 * to the session so that it outlives its pending operations. Input goes from read() through
 * stream_ and pump() to the host, and answered() calls pump() again to resume it. Output gathers
 * in pending_ and is swapped into inFlight_, so that one write runs at a time. Every ending goes
 * through closeNow(), whose closed_ flag stops callbacks that arrive later.
 */
#include "server/net/game_session.h"

#include "server/net/game_host.h"

namespace server {
namespace {

// A peer may be gone before this runs; the error_code overload then gives "unknown" instead of
// throwing out of the constructor.
std::string remoteAddress(const asio::ip::tcp::socket& socket) {
  asio::error_code error;
  const auto endpoint = socket.remote_endpoint(error);
  return error ? std::string("unknown") : endpoint.address().to_string();
}

}  // namespace

GameSession::GameSession(asio::ip::tcp::socket socket, asio::ssl::context& tls, GameHost& host, SessionId id,
                         std::size_t readBudget, std::size_t outputCap)
    : socket_(std::move(socket), tls),
      writeDeadline_(socket_.get_executor()),
      host_(host),
      id_(id),
      address_(remoteAddress(socket_.next_layer())),
      budget_(readBudget),
      outputCap_(outputCap) {}

void GameSession::start() {
  asio::error_code ignored;  // a peer already gone shows up in the handshake
  socket_.next_layer().set_option(asio::ip::tcp::no_delay(true), ignored);
  writeDeadline_.expires_after(kHandshakeTimeout);
  writeDeadline_.async_wait([self = shared_from_this()](asio::error_code error) {
    if (!error) self->closeNow();
  });
  socket_.async_handshake(asio::ssl::stream_base::server, [self = shared_from_this()](asio::error_code error) {
    // The handshake and the writes share this timer, so it is released before writePending() can
    // arm it again.
    self->writeDeadline_.cancel();
    if (self->closed_) return;
    if (error) {
      self->closeNow();
      return;
    }
    self->secured_ = true;
    // Output sent during the handshake was only queued, since flushSoon() does nothing until
    // secured_ is set.
    self->writePending();
    if (!self->closing_) self->read();
  });
}

void GameSession::read() {
  reading_ = true;
  socket_.async_read_some(asio::buffer(readBuffer_), [self = shared_from_this()](asio::error_code error, std::size_t n) {
    self->reading_ = false;
    if (self->closed_) return;
    if (error) {
      self->closeNow();
      return;
    }
    self->stream_.feed(std::span(self->readBuffer_.data(), n));
    self->pump();
  });
}

void GameSession::pump() {
  // Nothing is read before the handshake is done: a TLS stream takes one read at a time.
  if (closed_ || closing_ || reading_ || streamLost_ || !secured_) return;
  // Messages beyond the budget stay in stream_ until answered() pumps again.
  while (budget_.mayPost()) {
    auto message = stream_.next();
    if (!message) break;
    budget_.posted();
    host_.received(id_, std::move(*message));
  }
  if (const auto parseError = stream_.error()) {
    // The stream is lost; stop reading and let the server say goodbye.
    streamLost_ = true;
    host_.receivedMalformed(id_, *parseError);
    return;
  }
  if (budget_.idle()) read();
}

void GameSession::answered() {
  budget_.answered();
  pump();
}

void GameSession::send(protocol::Bytes bytes) {
  if (closed_ || closing_) return;
  // Bytes in flight count in full until their write completes. With a cap of 1000, 600 in flight
  // and 300 pending, 100 more are taken but 101 end the session.
  if (inFlight_.size() + pending_.size() + bytes.size() > outputCap_) {
    host_.outputOverflowed(id_, inFlight_.size() + pending_.size() + bytes.size());
    closeNow();
    return;
  }
  pending_.insert(pending_.end(), bytes.begin(), bytes.end());
  flushSoon();
}

// Whatever the handlers running now send joins this write: one TLS record and one system call for all
// of it, where a write a message cost a record and a `send` each.
void GameSession::flushSoon() {
  // No post is needed during a write or the handshake: their completion handlers send what is
  // pending.
  if (flushPosted_ || !inFlight_.empty() || !secured_) return;
  flushPosted_ = true;
  asio::post(socket_.get_executor(), [self = shared_from_this()] {
    self->flushPosted_ = false;
    if (!self->closed_) self->writePending();
  });
}

void GameSession::writePending() {
  if (pending_.empty() || !inFlight_.empty()) return;
  // asio does not copy the buffer, so inFlight_ must stay untouched until the write completes; new
  // output goes to the emptied pending_.
  inFlight_.swap(pending_);
  writeDeadline_.expires_after(kWriteTimeout);
  writeDeadline_.async_wait([self = shared_from_this()](asio::error_code error) {
    if (!error) self->closeNow();
  });
  asio::async_write(socket_, asio::buffer(inFlight_), [self = shared_from_this()](asio::error_code error, std::size_t) {
    self->writeDeadline_.cancel();
    if (self->closed_) return;
    if (error) {
      self->closeNow();
      return;
    }
    self->inFlight_.clear();
    if (!self->pending_.empty()) {
      self->writePending();
    } else if (self->closing_) {
      self->closeNow();
    }
  });
}

void GameSession::closeAfterWrites() {
  if (closed_) return;
  closing_ = true;
  // Otherwise the completion handler of the last write closes the session.
  if (pending_.empty() && inFlight_.empty()) closeNow();
}

void GameSession::closeNow() {
  if (closed_) return;
  // Set before the host is told, so that closed() is called once however many paths end up here.
  closed_ = true;
  asio::error_code ignored;
  socket_.next_layer().shutdown(asio::ip::tcp::socket::shutdown_both, ignored);
  socket_.next_layer().close(ignored);
  writeDeadline_.cancel();
  host_.closed(id_);
}

}  // namespace server
