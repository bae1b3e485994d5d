/*
 * Runs a TLS client on a private io_context that makes progress only inside poll(), so time-outs
 * too are noticed there. The path is resolve, connect, handshake, then a read that re-arms itself,
 * while send() feeds a queue written one buffer at a time. The state field gates each step: a
 * completion arriving in the wrong state returns without effect. Outcomes take two hops, from an
 * asio handler into the world's queue and from there to the owner's handlers.
 */
#include "engine/tcp.h"

#include <array>
#include <deque>

#include <openssl/ssl.h>

#include <asio.hpp>
#include <asio/ssl.hpp>

#include "engine/world.h"

namespace engine {

// The asio handlers capture the session by plain pointer: they live in the session's own io_context,
// which drops them uncalled when the session goes.
struct TcpConnection::Session : std::enable_shared_from_this<Session> {
  enum class State { Connecting, Open, Closed };

  Session(World& w, TcpHandlers h, std::chrono::milliseconds t) : world(w), handlers(std::move(h)), timeout(t) {}

  void start(const std::string& host, int port, const std::string& trustedCaFile) {
    // Armed before the lookup, so one time limit spans resolving, connecting and the handshake
    // together.
    connectTimer.expires_after(timeout);
    connectTimer.async_wait([this](const asio::error_code& error) {
      // Cancelling the timer sets error; the state check covers a wait that had already expired
      // when it was cancelled.
      if (!error && state == State::Connecting) fail("the connection timed out");
    });
    if (const std::string problem = trust(host, trustedCaFile); !problem.empty()) {
      // Posted rather than called, so this failure too surfaces from poll() and not inside the
      // constructor.
      asio::post(io, [this, problem] { fail(problem); });
      return;
    }
    resolver.async_resolve(host, std::to_string(port),
                           [this](const asio::error_code& error, const asio::ip::tcp::resolver::results_type& found) {
                             if (state != State::Connecting) return;
                             if (error) return fail(error.message());
                             asio::async_connect(socket.next_layer(), found,
                                                 [this](const asio::error_code& connectError, const auto&) {
                                                   if (state != State::Connecting) return;
                                                   if (connectError) return fail(connectError.message());
                                                   handshake();
                                                 });
                           });
  }

  // The one authority trusted, and the host name (or address) the certificate must carry. Set on the
  // stream itself: it took the context's settings when it was made.
  std::string trust(const std::string& host, const std::string& trustedCaFile) {
    asio::error_code error;
    tls.load_verify_file(trustedCaFile, error);
    if (error) return "cannot read the trusted certificate " + trustedCaFile + ": " + error.message();
    SSL_CTX_set_min_proto_version(tls.native_handle(), TLS1_2_VERSION);
    socket.set_verify_mode(asio::ssl::verify_peer);
    socket.set_verify_callback(asio::ssl::host_name_verification(host));
    // The parse serves as a test: an error here means the host is a name, not that trust() failed.
    asio::ip::make_address(host, error);
    if (error) SSL_set_tlsext_host_name(socket.native_handle(), host.c_str());  // names only, never addresses
    return {};
  }

  void handshake() {
    socket.async_handshake(asio::ssl::stream_base::client, [this](const asio::error_code& error) {
      if (state != State::Connecting) return;
      if (error) return fail(error.message());
      connectTimer.cancel();
      // Must be Open before read() is armed, since the read handler ignores data in any other
      // state. Queuing the connected result first keeps it ahead of any received bytes.
      state = State::Open;
      deliver([](Session& s) {
        if (s.handlers.connected) s.handlers.connected();
      });
      read();
    });
  }

  void read() {
    socket.async_read_some(asio::buffer(incoming), [this](const asio::error_code& error, std::size_t n) {
      if (state != State::Open) return;
      // A peer that drops TCP without a TLS closing message gives stream_truncated, which is
      // reported like an ordinary end.
      const bool ended = error == asio::error::eof || error == asio::ssl::error::stream_truncated;
      if (error) return fail(ended ? "the server closed the connection" : error.message());
      // Copied because the next read reuses the buffer before the result runs. One result holds at
      // most 4096 bytes, so 10000 bytes sent by the server arrive in three or more pieces.
      std::vector<std::uint8_t> bytes(incoming.begin(), incoming.begin() + static_cast<std::ptrdiff_t>(n));
      deliver([bytes = std::move(bytes)](Session& s) {
        if (s.handlers.received) s.handlers.received(bytes);
      });
      read();
    });
  }

  // Keeps a single write in flight. Its buffer stays at the front of the deque until completion,
  // and appending to a deque does not move existing elements, so send() may queue more meanwhile.
  void writeNext() {
    if (writes.empty() || state != State::Open) return;
    writeTimer.expires_after(timeout);
    writeTimer.async_wait([this](const asio::error_code& error) {
      if (!error && state == State::Open) fail("a write timed out");
    });
    asio::async_write(socket, asio::buffer(writes.front()), [this](const asio::error_code& error, std::size_t) {
      if (state != State::Open) return;
      writeTimer.cancel();
      if (error) return fail(error.message());
      writes.pop_front();
      writeNext();
    });
  }

  // Closes without telling the owner, and unsent writes are not flushed. Repeated calls are
  // harmless.
  void shut() {
    state = State::Closed;
    asio::error_code ignored;
    resolver.cancel();
    connectTimer.cancel();
    writeTimer.cancel();
    socket.next_layer().shutdown(asio::ip::tcp::socket::shutdown_both, ignored);
    socket.next_layer().close(ignored);
  }

  void fail(const std::string& reason) {
    // The first failure wins, which keeps the closed handler from running twice.
    if (state == State::Closed) return;
    shut();
    deliver([reason](Session& s) {
      if (s.handlers.closed) s.handlers.closed(reason);
    });
  }

  // Hands a result to the world's asynchronous phase, unless the connection is gone by then.
  template <class F>
  void deliver(F&& result) {
    world.postAsync([weak = weak_from_this(), result = std::forward<F>(result)] {
      // The lock also keeps the session alive if its handler destroys the connection.
      if (const auto session = weak.lock()) result(*session);
    });
  }

  World& world;
  TcpHandlers handlers;
  const std::chrono::milliseconds timeout;
  asio::io_context io;  // before everything that runs on it
  asio::ip::tcp::resolver resolver{io};
  asio::ssl::context tls{asio::ssl::context::tls_client};
  asio::ssl::stream<asio::ip::tcp::socket> socket{io, tls};
  asio::steady_timer connectTimer{io};
  asio::steady_timer writeTimer{io};
  std::array<std::uint8_t, 4096> incoming{};
  std::deque<std::vector<std::uint8_t>> writes;
  State state = State::Connecting;
};

TcpConnection::TcpConnection(World& world, const std::string& host, int port, const std::string& trustedCaFile,
                             TcpHandlers handlers, std::chrono::milliseconds timeout)
    : session_(std::make_shared<Session>(world, std::move(handlers), timeout)) {
  session_->start(host, port, trustedCaFile);
}

TcpConnection::~TcpConnection() { session_->shut(); }

void TcpConnection::poll() {
  session_->io.poll();
  // An io_context that runs out of work stops, and later polls would do nothing without this.
  session_->io.restart();
}

int TcpConnection::send(std::span<const std::uint8_t> bytes) {
  if (!open() || bytes.empty()) return 0;
  // Taken before queuing: a non-empty queue means a write is running, whose completion will start
  // the next one.
  const bool idle = session_->writes.empty();
  session_->writes.emplace_back(bytes.begin(), bytes.end());
  if (idle) session_->writeNext();
  return static_cast<int>(bytes.size());
}

bool TcpConnection::open() const { return session_->state == Session::State::Open; }

void TcpConnection::close() { session_->shut(); }

}  // namespace engine
