/*
 * Joins the sockets to the game logic. Accepted connections and their messages become jobs, which
 * go through toLogic_ to runLogic(); the Outcomes come back through toIo_ to runDeliveries(),
 * which sends and closes on the I/O loop. Password hashing runs in a pool of its own and returns
 * its result as a further logic job, and account requests over HTTP take the same route between
 * the threads. The session table, the connection counts and the gathered jobs belong to the I/O
 * loop, while Server and AccountService are called from the logic side, so neither half needs to
 * lock the other's state.
 */
#include "server/net/game_host.h"

#include <limits>
#include <thread>

#include "server/net/game_session.h"
#include "server/net/http_session.h"

namespace server {
namespace {

constexpr auto kSweepInterval = std::chrono::seconds(1);
// Twenty ticks a second, so a deal that falls due waits about 50 ms at most before the logic looks
// at it, when the logic is not busy.
constexpr auto kMatchTickInterval = std::chrono::milliseconds(50);

std::string remoteAddress(const asio::ip::tcp::socket& socket) {
  // The error_code form is used because the peer may already be gone, and the other form would
  // throw. Such connections share the address "unknown", and so one cap.
  asio::error_code error;
  const auto endpoint = socket.remote_endpoint(error);
  return error ? std::string("unknown") : endpoint.address().to_string();
}

}  // namespace

// The number of hashing threads is worked out from the setting, the processor count (which the
// standard library may report as 0 when unknown), the memory allowed for hashing and the memory
// one hash takes. The timers are armed here, but their handlers run only once the I/O loop does.
GameHost::GameHost(asio::io_context& io, asio::ssl::context& tls, Server& server, AccountService& accounts,
                   const PasswordHasher& hasher, const asio::ip::address& bindAddress, std::uint16_t gamePort,
                   std::uint16_t httpPort, LogSink log, const NetworkLimits& limits)
    : io_(io),
      tls_(tls),
      server_(server),
      accounts_(accounts),
      hasher_(hasher),
      log_(std::move(log)),
      limits_(limits),
      hashing_(HashingPool::threadsFor(limits.hashThreads, std::thread::hardware_concurrency(), limits.hashMemoryBytes,
                                       hasher.cost().memLimit),
               limits.hashQueue),
      gameListener_(io, bindAddress, gamePort, [this](asio::ip::tcp::socket socket) { acceptGame(std::move(socket)); },
                    log_),
      httpListener_(io, bindAddress, httpPort, [this](asio::ip::tcp::socket socket) { acceptHttp(std::move(socket)); },
                    log_),
      sweep_(io),
      matchTick_(io),
      // The whole of the game port is Server's to count (it answers StatusServerFull); here only each address.
      gameConnections_(std::numeric_limits<std::size_t>::max(), limits.connectionsPerAddress),
      httpConnections_(limits.httpConnections, limits.httpConnectionsPerAddress) {
  repeat(sweep_, kSweepInterval, [this] { return server_.expire(Clock::now()); });
  repeat(matchTick_, kMatchTickInterval, [this] { return server_.tickMatches(Clock::now()); });
}

GameHost::~GameHost() {
  // Hashing jobs end by posting to the logic, so the pool is joined first and the logic then
  // finishes what they left.
  hashing_.join();
  logic_.join();
}

// Called from the I/O loop, the logic and the hashing threads, so the sink has to stand calls from
// several threads.
void GameHost::log(const LogEvent& event) const {
  if (log_) log_(logLine(event));
}

void GameHost::stop() {
  // Posted, so that the flag, the listeners, the timers and the session table are touched only on
  // the I/O loop, whichever thread calls stop().
  asio::post(io_, [this] {
    // Cancelling a timer cannot call back a completion that is already queued; repeat() checks
    // this flag so that such a one does not arm the timer again.
    stopped_ = true;
    gameListener_.close();
    httpListener_.close();
    sweep_.cancel();
    matchTick_.cancel();
    // Closing removes the session from the table, so walk a copy.
    const auto open = sessions_;
    for (const auto& [id, session] : open) session->closeAfterWrites();
  });
}

// A connection past its address's cap is closed at once: answering it would take a TLS handshake, and
// a descriptor for as long as the peer cares to stall it.
void GameHost::acceptGame(asio::ip::tcp::socket socket) {
  const std::string address = remoteAddress(socket);
  // A successful admit() counts the connection against its address until closed() releases it.
  if (!gameConnections_.admit(address)) {
    refuse(socket, address, "connect", "refused: too many connections from the address");
    return;
  }
  // Ids count upwards and are not handed out again, so a late Outcome for a closed session finds
  // nobody instead of reaching a newer connection.
  const SessionId id = nextId_++;
  auto session = std::make_shared<GameSession>(std::move(socket), tls_, *this, id, limits_.readBudget,
                                               limits_.outputCapBytes);
  sessions_[id] = session;
  session->start();
  // Uses the same queue as received() and closed(), which keeps connect() ahead of whatever the
  // session brings later.
  onLogicSoon([this, id, address] { return server_.connect(id, address, Clock::now()); });
}

void GameHost::refuse(asio::ip::tcp::socket& socket, std::string_view address, std::string_view event,
                      std::string_view outcome) const {
  log({std::nullopt, address, std::nullopt, event, outcome});
  asio::error_code ignored;
  socket.close(ignored);
}

void GameHost::acceptHttp(asio::ip::tcp::socket socket) {
  const std::string address = remoteAddress(socket);
  if (!httpConnections_.admit(address)) {
    refuse(socket, address, "account", "refused: too many connections");
    return;
  }
  // No table here holds the HTTP session, so it must keep itself alive through its own pending
  // work. The place taken by admit() is given back in httpClosed().
  std::make_shared<HttpSession>(std::move(socket), tls_, *this, address, limits_.httpRequestTime)->start();
}

void GameHost::httpClosed(const std::string& address) { httpConnections_.release(address); }

void GameHost::repeat(asio::steady_timer& timer, Clock::duration interval, std::function<Outcome()> work) {
  timer.expires_after(interval);
  timer.async_wait([this, &timer, interval, work = std::move(work)](asio::error_code error) mutable {
    if (error || stopped_) return;
    // Passes a copy of the work, since the next line moves the original into the following round.
    // The timer is held by reference and must outlive the wait.
    onLogicSoon(work);
    repeat(timer, interval, std::move(work));
  });
}

// For callers off the I/O loop, such as the hashing threads: it bypasses gathered_, which has no
// lock.
void GameHost::onLogic(std::function<Outcome()> work, std::function<void()> after) {
  toLogic_.post(LogicJob{std::move(work), std::move(after)});
}

// The sockets' work of one pass of the I/O loop goes to the logic in one batch: a job posted to the
// loop now runs after every completion the loop has already taken in.
void GameHost::onLogicSoon(std::function<Outcome()> work, std::function<void()> after) {
  gathered_.push_back(LogicJob{std::move(work), std::move(after)});
  // Only the first job of a batch posts the flush. With three messages in one pass, the first
  // makes the size 1 and posts; the second and third see 2 and 3 and return, and the one flush
  // takes all three.
  if (gathered_.size() > 1) return;
  asio::post(io_, [this] {
    LogicBatch batch;
    // The swap leaves gathered_ empty, so the next job sees size 1 again and posts a new flush.
    batch.swap(gathered_);
    toLogic_.post(std::move(batch));
  });
}

void GameHost::runLogic(LogicBatch& jobs) {
  DeliveryBatch deliveries;
  deliveries.reserve(jobs.size());
  for (LogicJob& job : jobs) {
    // Fresh for each job: one that throws leaves it empty, yet its delivery is still made, so the
    // job's after step runs all the same.
    Outcome outcome;
    try {
      outcome = job.work();
    } catch (const std::exception& error) {
      // A database or hashing failure loses this one request, never the server.
      log({std::nullopt, {}, std::nullopt, "request", std::string("failed: ") + error.what()});
    }
    for (const PasswordCheck& check : outcome.checks) checkPassword(check);
    deliveries.push_back(Delivery{std::move(outcome), std::move(job.after)});
  }
  toIo_.post(std::move(deliveries));
}

void GameHost::runDeliveries(DeliveryBatch& deliveries) {
  for (const Delivery& delivery : deliveries) {
    // The replies are queued before the after step, so a session hears answered() only once its
    // answers have been handed to it.
    deliver(delivery.outcome);
    if (delivery.after) delivery.after();
  }
}

void GameHost::checkPassword(const PasswordCheck& check) {
  // Captures the check by copy, because the Outcome it belongs to is moved away while the pool may
  // still be working.
  const bool queued = hashing_.tryPost([this, check] {
    const bool matches = hasher_.verify(check.storedHash, check.digest);
    // Stays empty when the check failed, no change was asked for or hashing threw. In the last
    // case the logic hears of a match without a new hash.
    std::optional<std::string> newHash;
    if (matches && check.newDigest) {
      try {
        newHash = hasher_.hash(*check.newDigest);
      } catch (const std::exception& error) {
        log({check.session, {}, std::nullopt, "password", std::string("hash failed: ") + error.what()});
      }
    }
    onLogic([this, session = check.session, matches, newHash = std::move(newHash)] {
      return server_.passwordChecked(session, matches, newHash, Clock::now());
    });
  });
  // Posted as a job of its own, so that the Outcome of the drop is delivered like any other,
  // instead of being lost in the middle of the current batch.
  if (!queued) onLogic([this, session = check.session] { return server_.passwordCheckDropped(session); });
}

// All sends go before the closes, so a farewell is already queued when closeAfterWrites() is
// called. Sessions that left the table in the meantime are skipped.
void GameHost::deliver(const Outcome& outcome) {
  for (const Outgoing& out : outcome.sends)
    if (const auto found = sessions_.find(out.to); found != sessions_.end()) {
      // Closing can erase the table's entry, so this copy keeps the session alive until the call
      // returns.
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
  onLogicSoon([this, id, message = std::move(message)] { return server_.receive(id, message, Clock::now()); },
              [this, id] {
                // Looked up again by id, since the session may have closed while the logic was
                // working.
                if (const auto found = sessions_.find(id); found != sessions_.end()) found->second->answered();
              });
}

void GameHost::receivedMalformed(SessionId id, protocol::ParseError error) {
  onLogicSoon([this, id, error] { return server_.malformed(id, error); });
}

void GameHost::closed(SessionId id) {
  const auto found = sessions_.find(id);
  // A second call for the same id stops here, so the address is released once and the logic gets
  // one disconnect().
  if (found == sessions_.end()) return;
  // Must come before the erase, which may destroy the session that holds the address.
  gameConnections_.release(found->second->address());
  sessions_.erase(found);
  onLogicSoon([this, id] { return server_.disconnect(id); });
}

void GameHost::outputOverflowed(SessionId id, std::size_t unreadBytes) {
  const std::string outcome = "closed: its client left " + std::to_string(unreadBytes) + " bytes unread";
  log({id, {}, std::nullopt, "session", outcome});
}

// Runs check() on the logic, then takes one of three ways: a new account or a new password needs a
// hash first, and any other result is already the reply. Replies are posted back to the I/O loop,
// where the HTTP session lives.
void GameHost::handleHttp(HttpRequest request, std::string address, std::shared_ptr<const std::atomic<bool>> withdrawn,
                          std::function<void(HttpReply)> reply) {
  asio::post(logic_, [this, request = std::move(request), address = std::move(address), withdrawn = std::move(withdrawn),
                      reply = std::move(reply)] {
    try {
      auto checked = accounts_.check(request, address, Clock::now());
      if (auto* account = std::get_if<AccountToCreate>(&checked)) {
        // Copied out first, because the account is moved into the lambda within the same call, and
        // the order in which arguments are evaluated is not fixed.
        const std::string digest = account->passwordDigest;
        hashThenFinish(digest, address, withdrawn, reply,
                       [this, account = std::move(*account)](const std::string& hash) {
                         return accounts_.create(account, hash);
                       });
        return;
      }
      if (auto* password = std::get_if<PasswordToSet>(&checked)) {
        // Copied for the same reason as the new account's digest above.
        const std::string digest = password->passwordDigest;
        hashThenFinish(digest, address, withdrawn, reply,
                       [this, password = std::move(*password)](const std::string& hash) {
                         return accounts_.setPassword(password, hash);
                       });
        return;
      }
      asio::post(io_, [reply, answer = std::get<HttpReply>(std::move(checked))] { reply(answer); });
    } catch (const std::exception& error) {
      log({std::nullopt, address, std::nullopt, "account", std::string("failed: ") + error.what()});
      asio::post(io_, [reply] { reply({500, "Server error"}); });
    }
  });
}

// Makes three hops: the hash on the pool, finish() on the logic because it changes stored
// accounts, and the reply on the I/O loop. A full hashing queue is answered at once with 503,
// without calling finish().
void GameHost::hashThenFinish(const std::string& digest, const std::string& address,
                              std::shared_ptr<const std::atomic<bool>> withdrawn, std::function<void(HttpReply)> reply,
                              std::function<HttpReply(const std::string&)> finish) {
  const bool queued = hashing_.tryPost([this, digest, address, withdrawn, reply, finish] {
    std::string hash;
    try {
      hash = hasher_.hash(digest);
    } catch (const std::exception& error) {
      log({std::nullopt, address, std::nullopt, "account", std::string("failed: ") + error.what()});
      asio::post(io_, [reply] { reply({500, "Server error"}); });
      return;
    }
    asio::post(logic_, [this, address, withdrawn, hash = std::move(hash), reply, finish] {
      // A request refused meanwhile (bytes after it, its connection gone) changes nothing.
      if (*withdrawn) return;
      // This answer stands if finish() throws, so the client still gets a reply.
      HttpReply answer{500, "Server error"};
      try {
        answer = finish(hash);
      } catch (const std::exception& error) {
        log({std::nullopt, address, std::nullopt, "account", std::string("failed: ") + error.what()});
      }
      asio::post(io_, [reply, answer = std::move(answer)] { reply(answer); });
    });
  });
  if (!queued) asio::post(io_, [reply] { reply({503, std::string(kServerBusy)}); });
}

}  // namespace server
