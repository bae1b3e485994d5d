#include "server/net/game_host.h"

#include "server/net/game_session.h"
#include "server/net/http_session.h"

namespace server {
namespace {

constexpr auto kSweepInterval = std::chrono::seconds(1);

asio::ip::tcp::acceptor listening(asio::io_context& io, const asio::ip::address& address, std::uint16_t port) {
  asio::ip::tcp::acceptor acceptor(io);
  const asio::ip::tcp::endpoint endpoint(address, port);
  acceptor.open(endpoint.protocol());
  acceptor.set_option(asio::ip::tcp::acceptor::reuse_address(true));
  acceptor.bind(endpoint);
  acceptor.listen();
  return acceptor;
}

}  // namespace

GameHost::GameHost(asio::io_context& io, Server& server, AccountService& accounts, const PasswordHasher& hasher,
                   const asio::ip::address& bindAddress, std::uint16_t gamePort, std::uint16_t httpPort, LogSink log)
    : io_(io),
      server_(server),
      accounts_(accounts),
      hasher_(hasher),
      log_(std::move(log)),
      gameAcceptor_(listening(io, bindAddress, gamePort)),
      httpAcceptor_(listening(io, bindAddress, httpPort)),
      sweep_(io) {
  acceptGame();
  acceptHttp();
  sweepLater();
}

GameHost::~GameHost() {
  hashing_.join();
  logic_.join();
}

void GameHost::stop() {
  asio::post(io_, [this] {
    stopped_ = true;
    asio::error_code ignored;
    gameAcceptor_.close(ignored);
    httpAcceptor_.close(ignored);
    sweep_.cancel();
    // Closing removes the session from the table, so walk a copy.
    const auto open = sessions_;
    for (const auto& [id, session] : open) session->closeAfterWrites();
  });
}

void GameHost::acceptGame() {
  gameAcceptor_.async_accept([this](asio::error_code error, asio::ip::tcp::socket socket) {
    if (error) {
      if (!stopped_) acceptGame();
      return;
    }
    const SessionId id = nextId_++;
    auto session = std::make_shared<GameSession>(std::move(socket), *this, id);
    sessions_[id] = session;
    const std::string address = session->address();
    session->start();
    onLogic([this, id, address] { return server_.connect(id, address, Clock::now()); });
    acceptGame();
  });
}

void GameHost::acceptHttp() {
  httpAcceptor_.async_accept([this](asio::error_code error, asio::ip::tcp::socket socket) {
    if (error) {
      if (!stopped_) acceptHttp();
      return;
    }
    std::make_shared<HttpSession>(std::move(socket), *this)->start();
    acceptHttp();
  });
}

void GameHost::sweepLater() {
  sweep_.expires_after(kSweepInterval);
  sweep_.async_wait([this](asio::error_code error) {
    if (error || stopped_) return;
    onLogic([this] { return server_.expire(Clock::now()); });
    sweepLater();
  });
}

void GameHost::onLogic(std::function<Outcome()> work) {
  asio::post(logic_, [this, work = std::move(work)] {
    Outcome outcome;
    try {
      outcome = work();
    } catch (const std::exception& error) {
      // A database or hashing failure loses this one request, never the server.
      if (log_) log_(std::string("request failed: ") + error.what());
    }
    for (const PasswordCheck& check : outcome.checks) checkPassword(check);
    asio::post(io_, [this, outcome = std::move(outcome)] { deliver(outcome); });
  });
}

void GameHost::checkPassword(const PasswordCheck& check) {
  asio::post(hashing_, [this, check] {
    const bool matches = hasher_.verify(check.storedHash, check.digest);
    std::optional<std::string> newHash;
    if (matches && check.newDigest) {
      try {
        newHash = hasher_.hash(*check.newDigest);
      } catch (const std::exception& error) {
        if (log_) log_(std::string("password hash failed: ") + error.what());
      }
    }
    onLogic([this, session = check.session, matches, newHash = std::move(newHash)] {
      return server_.passwordChecked(session, matches, newHash, Clock::now());
    });
  });
}

void GameHost::deliver(const Outcome& outcome) {
  for (const Outgoing& out : outcome.sends)
    if (const auto found = sessions_.find(out.to); found != sessions_.end()) {
      const std::shared_ptr<GameSession> session = found->second;
      try {
        session->send(protocol::encode(out.message));
      } catch (const protocol::EncodeError&) {
        // A stored value the wire cannot carry: better a closed session than a message cut short.
        session->closeNow();
      }
    }
  for (const SessionId id : outcome.closes)
    if (const auto found = sessions_.find(id); found != sessions_.end()) {
      const std::shared_ptr<GameSession> session = found->second;
      session->closeAfterWrites();
    }
}

void GameHost::received(SessionId id, protocol::ClientMessage message) {
  onLogic([this, id, message = std::move(message)] { return server_.receive(id, message, Clock::now()); });
}

void GameHost::receivedMalformed(SessionId id, protocol::ParseError error) {
  onLogic([this, id, error] { return server_.malformed(id, error); });
}

void GameHost::closed(SessionId id) {
  sessions_.erase(id);
  onLogic([this, id] { return server_.disconnect(id); });
}

void GameHost::handleHttp(HttpRequest request, std::string address, std::function<void(HttpReply)> reply) {
  asio::post(logic_, [this, request = std::move(request), address = std::move(address), reply = std::move(reply)] {
    try {
      auto checked = accounts_.check(request, address, Clock::now());
      if (auto* account = std::get_if<AccountToCreate>(&checked)) {
        createAccount(std::move(*account), reply);
        return;
      }
      asio::post(io_, [reply, answer = std::get<HttpReply>(std::move(checked))] { reply(answer); });
    } catch (const std::exception& error) {
      if (log_) log_(std::string("account request failed: ") + error.what());
      asio::post(io_, [reply] { reply({500, "Server error"}); });
    }
  });
}

void GameHost::createAccount(AccountToCreate account, std::function<void(HttpReply)> reply) {
  asio::post(hashing_, [this, account = std::move(account), reply = std::move(reply)] {
    std::string hash;
    try {
      hash = hasher_.hash(account.passwordDigest);
    } catch (const std::exception& error) {
      if (log_) log_(std::string("account request failed: ") + error.what());
      asio::post(io_, [reply] { reply({500, "Server error"}); });
      return;
    }
    asio::post(logic_, [this, account, hash = std::move(hash), reply] {
      HttpReply answer{500, "Server error"};
      try {
        answer = accounts_.create(account, hash);
      } catch (const std::exception& error) {
        if (log_) log_(std::string("account request failed: ") + error.what());
      }
      asio::post(io_, [reply, answer = std::move(answer)] { reply(answer); });
    });
  });
}

}  // namespace server
