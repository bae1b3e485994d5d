#pragma once
// Puts the game server and the account service on the network, in the manner of asio's chat and HTTP
// server examples: a session object per connection owns its buffers and its queue of writes and lives
// as long as a handler in flight holds it. Sockets run on the I/O context's thread; the logic and its
// database run on a thread of their own, so no socket ever waits for them; the slow password hashes run
// on a pool of their own, so no other player waits behind a login.
//
// Plain TCP: TLS would wrap the sockets the two acceptors hand out, and nothing else changes.

#include <asio.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "server/core/account_service.h"
#include "server/core/password_hasher.h"
#include "server/core/server.h"

namespace server {

class GameSession;

class GameHost {
 public:
  // Listens at once; port 0 takes any free port (see gamePort() and httpPort()).
  GameHost(asio::io_context& io, Server& server, AccountService& accounts, const PasswordHasher& hasher,
           const asio::ip::address& bindAddress, std::uint16_t gamePort, std::uint16_t httpPort, LogSink log);
  ~GameHost();
  GameHost(const GameHost&) = delete;
  GameHost& operator=(const GameHost&) = delete;

  std::uint16_t gamePort() const { return gameAcceptor_.local_endpoint().port(); }
  std::uint16_t httpPort() const { return httpAcceptor_.local_endpoint().port(); }

  // Stops accepting and closes every connection; run() on the context then returns.
  void stop();

  // Called by the sessions, on the I/O thread.
  void received(SessionId id, protocol::ClientMessage message);
  void receivedMalformed(SessionId id, protocol::ParseError error);
  void closed(SessionId id);
  void handleHttp(HttpRequest request, std::string address, std::function<void(HttpReply)> reply);

 private:
  void acceptGame();
  void acceptHttp();
  void sweepLater();
  // Runs work on the logic thread and delivers its outcome back on the I/O thread.
  void onLogic(std::function<Outcome()> work);
  void deliver(const Outcome& outcome);
  void checkPassword(const PasswordCheck& check);
  void createAccount(AccountToCreate account, std::function<void(HttpReply)> reply);

  asio::io_context& io_;
  Server& server_;
  AccountService& accounts_;
  const PasswordHasher& hasher_;
  LogSink log_;
  asio::thread_pool logic_{1};
  asio::thread_pool hashing_{2};
  asio::ip::tcp::acceptor gameAcceptor_;
  asio::ip::tcp::acceptor httpAcceptor_;
  asio::steady_timer sweep_;
  SessionId nextId_ = 1;
  // Like the chat example's room, the host holds every open session, so that one waiting for the
  // logic's answer (after a malformed message, say) is still there to send it.
  std::unordered_map<SessionId, std::shared_ptr<GameSession>> sessions_;
  bool stopped_ = false;
};

}  // namespace server
