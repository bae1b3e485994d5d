#include "tools/bot/match_run.h"

#include <algorithm>
#include <array>
#include <deque>
#include <memory>
#include <random>
#include <sstream>

#include "rules/character_names.h"
#include "tools/bot/match_player.h"
#include "tools/bot/refusal.h"

namespace bot {
namespace {

using Clock = std::chrono::steady_clock;

constexpr auto kJoinRetry = std::chrono::milliseconds(20);
// As often as the game sends its keep-alive, so that a table done before the others is not timed out.
constexpr auto kKeepAliveInterval = std::chrono::seconds(120);

struct Table;

struct Seat {
  std::shared_ptr<BotClient> client;
  MatchPlayer player;
  Credentials account;
  Table* table = nullptr;
  int index = 0;  // 0 hosts
  bool loggedIn = false;
  bool ready = false;      // its character is chosen
  bool matchDone = false;  // it has heard the current match end
  std::string room;        // the id of the room it sits in
  std::unique_ptr<asio::steady_timer> thinking;  // armed while it holds back a move
  std::vector<protocol::ClientMessage> held;     // what it sends once it has thought
};

// Four bots that log in together; the first hosts, the others join whichever room the server gives
// them, so that with many tables a room may hold bots of several.
struct Table {
  std::array<std::unique_ptr<Seat>, 4> seats;
  int matchesLeft = 0;
};

bool isRelay(const protocol::ServerMessage& message) {
  return std::holds_alternative<protocol::StatusTilePlayed>(message) ||
         std::holds_alternative<protocol::StatusPosePlayed>(message) ||
         std::holds_alternative<protocol::StatusPassed>(message);
}

bool isMove(const protocol::ClientMessage& message) {
  return std::holds_alternative<protocol::MsgPlayTile>(message) || std::holds_alternative<protocol::MsgPass>(message);
}

bool spoilsPlay(const protocol::ServerMessage& message) {
  return std::holds_alternative<protocol::StatusFatalError>(message) ||
         std::holds_alternative<protocol::StatusServerFull>(message) ||
         std::holds_alternative<protocol::StatusServerNotice>(message) ||
         std::holds_alternative<protocol::StatusPlayerLeft>(message) ||
         std::holds_alternative<protocol::StatusHostLeft>(message) ||
         std::holds_alternative<protocol::StatusRemovedInactive>(message) ||
         std::holds_alternative<protocol::StatusCharRefused>(message) ||
         std::holds_alternative<protocol::StatusReply>(message);
}

class Run {
 public:
  explicit Run(const MatchRunSettings& settings)
      : settings_(settings), tls_(clientTls(settings.caFile)), giveUp_(io_, settings.timeout), retry_(io_), keepAlive_(io_) {
    report_.clients = settings.accounts.size() / 4 * 4;
    report_.tables = settings.accounts.size() / 4;
    report_.matchesWanted = std::size_t(std::max(settings.matchesPerTable, 0));
    tables_.resize(report_.tables);
    for (std::size_t t = 0; t < tables_.size(); ++t) {
      tables_[t].matchesLeft = settings.matchesPerTable;
      for (int k = 0; k < 4; ++k) {
        const std::size_t i = t * 4 + std::size_t(k);
        auto seat = std::make_unique<Seat>(Seat{nullptr, MatchPlayer(botCharacterName(settings.firstBot + i), i + 1), settings.accounts[i],
                                                &tables_[t], k, false, false, false, {},
                                                std::make_unique<asio::steady_timer>(io_), {}});
        tables_[t].seats[k] = std::move(seat);
        waitingToLogIn_.push_back(tables_[t].seats[k].get());
      }
    }
  }

  MatchRunReport run() {
    start_ = Clock::now();
    unfinished_ = report_.tables;
    if (unfinished_ == 0 || report_.matchesWanted == 0) return report_;
    for (std::size_t k = 0; k < settings_.loginsAtOnce; ++k) connectNext();
    giveUp_.async_wait([this](asio::error_code error) {
      if (error) return;
      ++report_.failures["time-out"];
      stop();
    });
    keepAliveLater();
    io_.run();
    report_.elapsed = Clock::now() - start_;
    return report_;
  }

 private:
  void connectNext() {
    if (waitingToLogIn_.empty()) return;
    Seat* seat = waitingToLogIn_.front();
    waitingToLogIn_.pop_front();
    const std::size_t i = std::size_t(seat->table - tables_.data()) * 4 + std::size_t(seat->index);
    seat->client = std::make_shared<BotClient>(io_, tls_, settings_.server,
                                               loopbackSource((settings_.firstBot + i) / std::max<std::size_t>(1, settings_.clientsPerSource)));
    seat->client->onMessage([this, seat](const protocol::ServerMessage& message) { hear(*seat, message); });
    seat->client->onEnd([this, seat](const std::string& why) {
      if (stopping_) return;
      ++report_.failures["connection ended: " + (why.empty() ? std::string("closed") : why)];
      if (seat->loggedIn) --open_;
      finishTable(*seat->table);
      connectNext();
    });
    seat->client->connect([this, seat](asio::error_code error) {
      if (error) {
        ++report_.failures["no connection: " + error.message()];
        finishTable(*seat->table);
        connectNext();
        return;
      }
      seat->client->send(loginMessage(seat->account));
    });
  }

  void hear(Seat& seat, const protocol::ServerMessage& message) {
    BotClient& client = *seat.client;
    if (spoilsPlay(message)) {
      ++report_.failures[refusalText(message)];
      finishTable(*seat.table);
      return;
    }
    if (std::holds_alternative<protocol::StatusLoginOk>(message)) {
      seat.loggedIn = true;
      ++report_.loggedIn;
      report_.heldAtOnce = std::max(report_.heldAtOnce, ++open_);
      report_.untilAllIn = Clock::now() - start_;
      client.send(protocol::MsgCharsRequest{});
      connectNext();
      return;
    }
    if (const auto* slots = std::get_if<protocol::StatusCharSlots>(&message)) {
      if (slots->slots.empty()) {
        protocol::MsgCreateChar create;
        create.slotKey = "slot1";
        create.userName = botCharacterName(settings_.firstBot + std::size_t(seat.table - tables_.data()) * 4 +
                                           std::size_t(seat.index));
        create.nation = 1;
        client.send(create);
        return;
      }
      client.send(protocol::MsgSelectChar{"slot1"});
      seat.ready = true;
      if (std::all_of(seat.table->seats.begin(), seat.table->seats.end(), [](const auto& s) { return s->ready; }))
        host(*seat.table);
      return;
    }
    if (std::holds_alternative<protocol::StatusCharStored>(message)) {
      client.send(protocol::MsgCharsRequest{});
      return;
    }
    if (const auto* created = std::get_if<protocol::StatusRoomCreated>(&message)) {
      seat.room = created->roomId;
      askTwice(client);
      for (int k = 1; k < 4; ++k) join(*seat.table->seats[k]);
      return;
    }
    if (const auto* joined = std::get_if<protocol::StatusRoomJoined>(&message)) {
      seat.room = joined->roomId;
      askTwice(client);
      return;
    }
    if (std::holds_alternative<protocol::StatusRoomMessage>(message)) {
      // Another table's guests filled the room first: look again in a moment.
      retryJoin(seat);
      return;
    }
    // Every room has one host, a table's first bot: its match start and end count the room.
    if (std::holds_alternative<protocol::StatusMatchStart>(message) && seat.index == 0)
      report_.matchesAtOnce = std::max(report_.matchesAtOnce, ++playing_);
    // Timed once every client is in, so that the logins' password hashes are not in the figure.
    // A room may seat bots of other processes; a move of theirs was never stamped here.
    if (isRelay(message) && report_.loggedIn == report_.clients)
      if (const auto move = lastMove_.find(seat.room);
          move != lastMove_.end() && move->second.seatCode == seat.player.currentTurn())
        report_.relayMicroseconds.push_back(std::chrono::duration<double, std::micro>(Clock::now() - move->second.sent).count());
    const bool gameEnd = std::holds_alternative<protocol::StatusGameWon>(message) ||
                         std::holds_alternative<protocol::StatusGameBlocked>(message);
    if (seat.index == 0 && gameEnd) {
      ++report_.gameEnds;
      if (const auto* blocked = std::get_if<protocol::StatusGameBlocked>(&message))
        report_.ties += blocked->winner == common::turn_code::kTie;
    }

    const std::size_t before = seat.player.disagreements().size();
    answer(seat, seat.player.hear(message));
    const auto& found = seat.player.disagreements();
    report_.disagreements.insert(report_.disagreements.end(), found.begin() + long(before), found.end());
    if (gameEnd && seat.player.matchOver() && !seat.matchDone) {
      seat.matchDone = true;
      if (seat.index == 0) {
        ++report_.matchesPlayed;
        --playing_;
        lastMove_.erase(seat.room);
      }
      tableDone(*seat.table);
    }
  }

  // A move waits for the think time, and whatever the seat answers meanwhile waits behind it.
  void answer(Seat& seat, std::vector<protocol::ClientMessage> answers) {
    const bool thinking = !seat.held.empty();
    seat.held.insert(seat.held.end(), std::make_move_iterator(answers.begin()), std::make_move_iterator(answers.end()));
    if (thinking) return;
    if (settings_.thinkTime <= Clock::duration::zero() || std::none_of(seat.held.begin(), seat.held.end(), isMove)) {
      sendHeld(seat);
      return;
    }
    // Players differ, and tables thinking in step would bunch every move of the server on one beat.
    const auto think = std::uniform_int_distribution<Clock::rep>(settings_.thinkTime.count() / 2,
                                                                   settings_.thinkTime.count() * 3 / 2)(random_);
    seat.thinking->expires_after(Clock::duration(think));
    seat.thinking->async_wait([this, &seat](asio::error_code error) {
      if (!error && !stopping_) sendHeld(seat);
    });
  }

  void sendHeld(Seat& seat) {
    std::vector<protocol::ClientMessage> answers;
    answers.swap(seat.held);
    for (const protocol::ClientMessage& answer : answers) {
      if (isMove(answer)) {
        lastMove_[seat.room] = {Clock::now(), seat.player.seatCode()};
        ++report_.moves;
      }
      seat.client->send(answer);
    }
  }

  static void askTwice(BotClient& client) {
    client.send(protocol::MsgWaitInfoRequest{});
    client.send(protocol::MsgWaitInfoRequest{});
  }

  protocol::RoomRequest request() const {
    return {std::uint8_t(settings_.style), 0, std::uint8_t(settings_.partners ? 1 : 0)};
  }

  void host(Table& table) {
    for (const auto& seat : table.seats) seat->matchDone = false;
    table.seats[0]->client->send(protocol::MsgHostRoom{request()});
  }

  void join(Seat& seat) { seat.client->send(protocol::MsgJoinRoom{request()}); }

  void retryJoin(Seat& seat) {
    retryQueue_.push_back(&seat);
    if (retryQueue_.size() > 1) return;
    retry_.expires_after(kJoinRetry);
    retry_.async_wait([this](asio::error_code error) {
      if (error) return;
      std::vector<Seat*> due(retryQueue_.begin(), retryQueue_.end());
      retryQueue_.clear();
      for (Seat* seat : due) join(*seat);
    });
  }

  void keepAliveLater() {
    keepAlive_.expires_after(kKeepAliveInterval);
    keepAlive_.async_wait([this](asio::error_code error) {
      if (error || stopping_) return;
      for (Table& table : tables_)
        for (const auto& seat : table.seats)
          if (seat->loggedIn && seat->client) seat->client->send(protocol::MsgKeepAlive{});
      keepAliveLater();
    });
  }

  // Once all four of a table have seen their matches end, its host hosts the next.
  void tableDone(Table& table) {
    if (!std::all_of(table.seats.begin(), table.seats.end(), [](const auto& s) { return s->matchDone; })) return;
    if (--table.matchesLeft > 0) {
      host(table);
      return;
    }
    finishTable(table);
  }

  // A failed table is given up; the run ends when every table has finished or failed.
  void finishTable(Table& table) {
    if (table.matchesLeft < 0) return;
    table.matchesLeft = -1;
    if (--unfinished_ == 0) stop();
  }

  void stop() {
    if (stopping_) return;
    stopping_ = true;
    giveUp_.cancel();
    retry_.cancel();
    keepAlive_.cancel();
    for (Table& table : tables_)
      for (const auto& seat : table.seats)
        if (seat->client) seat->client->close();
    io_.stop();
  }

  const MatchRunSettings& settings_;
  asio::io_context io_;
  asio::ssl::context tls_;
  asio::steady_timer giveUp_;
  asio::steady_timer retry_;
  asio::steady_timer keepAlive_;
  std::vector<Table> tables_;
  std::deque<Seat*> waitingToLogIn_;
  std::vector<Seat*> retryQueue_;
  struct Move {
    Clock::time_point sent;
    int seatCode = 0;
  };
  std::map<std::string, Move> lastMove_;  // by room: its last move sent from this process
  MatchRunReport report_;
  std::mt19937_64 random_{1};
  Clock::time_point start_;
  std::size_t unfinished_ = 0;
  std::size_t open_ = 0;
  std::size_t playing_ = 0;
  bool stopping_ = false;
};

}  // namespace

std::string botCharacterName(std::size_t index) { return rules::storedName("bot" + std::to_string(index + 1)); }

double MatchRunReport::loginsPerSecond() const {
  const double seconds = std::chrono::duration<double>(untilAllIn).count();
  return seconds > 0 ? double(loggedIn) / seconds : 0.0;
}

double MatchRunReport::relayPercentile(double fraction) const {
  if (relayMicroseconds.empty()) return 0.0;
  std::vector<double> sorted = relayMicroseconds;
  const std::size_t at = std::min(sorted.size() - 1, std::size_t(fraction * double(sorted.size())));
  std::nth_element(sorted.begin(), sorted.begin() + long(at), sorted.end());
  return sorted[at];
}

MatchRunReport runMatches(const MatchRunSettings& settings) { return Run(settings).run(); }

std::string describe(const MatchRunReport& report) {
  std::ostringstream text;
  text.precision(3);
  text << report.clients << " clients at " << report.tables << " tables: " << report.loggedIn << " logged in ("
       << report.loginsPerSecond() << " logins a second), " << report.heldAtOnce << " held at once\n"
       << report.matchesPlayed << " of " << report.tables * report.matchesWanted << " matches played, "
       << report.matchesAtOnce << " at play at once, " << report.gameEnds << " games, " << report.moves << " moves in "
       << std::chrono::duration<double>(report.elapsed).count() << " s\n"
       << "relay latency: p50 " << report.relayPercentile(0.5) / 1000.0 << " ms, p99 "
       << report.relayPercentile(0.99) / 1000.0 << " ms over " << report.relayMicroseconds.size() << " deliveries\n";
  for (const auto& [what, count] : report.failures) text << "  failed " << count << " times: " << what << '\n';
  for (std::size_t k = 0; k < std::min<std::size_t>(report.disagreements.size(), 10); ++k)
    text << "  disagreement: " << report.disagreements[k] << '\n';
  return text.str();
}

}  // namespace bot
