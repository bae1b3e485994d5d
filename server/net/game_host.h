#pragma once
// Puts the game server and the account service on the network, in the manner of asio's chat and HTTP
// server examples: a session object per connection owns its buffers and its queue of writes and lives
// as long as a handler in flight holds it. Sockets run on the I/O context's thread; the logic and its
// database run on a thread of their own, so no socket ever waits for them; the slow password hashes run
// on a bounded pool of their own, so no other player waits behind a login.
//
// The limits of NetworkLimits are kept here: connections per address on both ports, the account
// service's total, the hashing queue; each session keeps its own read budget and output cap.
//
// Both ports speak TLS only (tls.h): each session wraps the socket its listener hands out.

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <asio.hpp>
#include <asio/ssl.hpp>

#include "server/core/account_service.h"
#include "server/core/connection_caps.h"
#include "server/core/network_limits.h"
#include "server/core/password_hasher.h"
#include "server/core/server.h"
#include "server/net/handoff_queue.h"
#include "server/net/hashing_pool.h"
#include "server/net/listener.h"

namespace server {

class GameSession;

class GameHost {
 public:
  // Listens at once; port 0 takes any free port (see gamePort() and httpPort()).
  GameHost(asio::io_context& io, asio::ssl::context& tls, Server& server, AccountService& accounts,
           const PasswordHasher& hasher, const asio::ip::address& bindAddress, std::uint16_t gamePort,
           std::uint16_t httpPort, LogSink log, const NetworkLimits& limits = {});
  ~GameHost();
  GameHost(const GameHost&) = delete;
  GameHost& operator=(const GameHost&) = delete;

  std::uint16_t gamePort() const { return gameListener_.port(); }
  std::uint16_t httpPort() const { return httpListener_.port(); }
  std::size_t hashingThreads() const { return hashing_.threads(); }

  // Stops accepting and closes every connection; run() on the context then returns.
  void stop();

  // Called by the sessions, on the I/O thread.
  void received(SessionId id, protocol::ClientMessage message);
  void receivedMalformed(SessionId id, protocol::ParseError error);
  void closed(SessionId id);
  void outputOverflowed(SessionId id, std::size_t unreadBytes);
  // `withdrawn` turns true once the connection no longer wants the reply (it was refused or closed).
  void handleHttp(HttpRequest request, std::string address, std::shared_ptr<const std::atomic<bool>> withdrawn,
                  std::function<void(HttpReply)> reply);
  void httpClosed(const std::string& address);

 private:
  void acceptGame(asio::ip::tcp::socket socket);
  void acceptHttp(asio::ip::tcp::socket socket);
  // Logs why a connection over its address's cap is turned away, and closes it.
  void refuse(asio::ip::tcp::socket& socket, std::string_view address, std::string_view event,
              std::string_view outcome) const;
  // Runs the work on the logic's thread every interval until the host stops.
  void repeat(asio::steady_timer& timer, Clock::duration interval, std::function<Outcome()> work);
  struct LogicJob {
    std::function<Outcome()> work;
    std::function<void()> after;
  };
  struct Delivery {
    Outcome outcome;
    std::function<void()> after;
  };
  using LogicBatch = std::vector<LogicJob>;
  using DeliveryBatch = std::vector<Delivery>;

  // Runs work on the logic thread and delivers its outcome back on the I/O thread, then runs `after`.
  // Any thread may call it; onLogicSoon is the I/O thread's own, which gathers a pass of the loop.
  void onLogic(std::function<Outcome()> work, std::function<void()> after = {});
  void onLogicSoon(std::function<Outcome()> work, std::function<void()> after = {});
  void runLogic(LogicBatch& jobs);
  void runDeliveries(DeliveryBatch& deliveries);
  void deliver(const Outcome& outcome);
  void checkPassword(const PasswordCheck& check);
  // Hashes the password digest on the hashing pool, then runs `finish` with the hash on the logic's
  // thread and replies with what it gives, unless the request was withdrawn meanwhile.
  void hashThenFinish(const std::string& digest, const std::string& address,
                      std::shared_ptr<const std::atomic<bool>> withdrawn, std::function<void(HttpReply)> reply,
                      std::function<HttpReply(const std::string&)> finish);
  void log(const LogEvent& event) const;

  asio::io_context& io_;
  asio::ssl::context& tls_;
  Server& server_;
  AccountService& accounts_;
  const PasswordHasher& hasher_;
  LogSink log_;
  NetworkLimits limits_;
  asio::thread_pool logic_{1};
  // The logic's work and its outcomes cross between the two threads in batches.
  LogicBatch gathered_;  // the I/O thread's, until its pass of the loop ends
  HandoffQueue<LogicJob, asio::thread_pool::executor_type> toLogic_{logic_.get_executor(),
                                                                     [this](LogicBatch& jobs) { runLogic(jobs); }};
  HandoffQueue<Delivery, asio::io_context::executor_type> toIo_{
      io_.get_executor(), [this](DeliveryBatch& deliveries) { runDeliveries(deliveries); }};
  HashingPool hashing_;
  Listener gameListener_;
  Listener httpListener_;
  asio::steady_timer sweep_;
  asio::steady_timer matchTick_;
  SessionId nextId_ = 1;
  // Like the chat example's room, the host holds every open session, so that one waiting for the
  // logic's answer (after a malformed message, say) is still there to send it.
  std::unordered_map<SessionId, std::shared_ptr<GameSession>> sessions_;
  ConnectionCaps gameConnections_;
  ConnectionCaps httpConnections_;
  bool stopped_ = false;
};

}  // namespace server
