// Online matches against the real server program over TLS: bots playing whole matches of every style,
// with the database holding each character's games once per game; a hostile player whose every
// illegal move is refused without disturbing the table beyond its own leaving; a player killed or
// gone idle mid-match.

#include <gtest/gtest.h>

#include <functional>

#include "server/store/sqlite_storage.h"
#include "server_process_client.h"
#include "tools/bot/match_player.h"
#include "tools/bot/match_run.h"

namespace server_test {
namespace {

using common::GameStyle;

std::vector<bot::Credentials> accounts(const std::string& prefix, int count) {
  std::vector<bot::Credentials> made;
  for (int i = 1; i <= count; ++i) made.push_back({prefix + std::to_string(i) + "@example.com", "secret" + std::to_string(i)});
  return made;
}

// From a loopback address for every four accounts, past the service's hourly count for one address.
void createAll(const ServerProcess& server, const std::vector<bot::Credentials>& all, std::size_t firstSource = 0) {
  asio::io_context io;
  asio::ssl::context tls = bot::clientTls(server.caFile());
  std::size_t created = 0;
  const asio::ip::tcp::endpoint service(asio::ip::make_address("127.0.0.1"), server.httpPort());
  for (std::size_t i = 0; i < all.size(); ++i)
    bot::createAccount(io, tls, service, bot::loopbackSource(firstSource + i / 4), all[i], ServerProcess::kServiceCode,
                       [&](const std::string& body) { created += body == "An Account#has been#created"; });
  io.run();
  ASSERT_EQ(created, all.size());
}

int number(const std::string& text) { return std::stoi(text); }

TEST(MatchBots, WholeMatchesOfEveryStyleAreStoredOncePerGame) {
  ServerProcess server("match_next_deal_seconds = 0\n");
  struct Case {
    GameStyle style;
    bool partners;
    const char* prefix;
  };
  const Case cases[] = {{GameStyle::QuickGame, false, "quick"}, {GameStyle::Tavrin, false, "tavrin"},
                        {GameStyle::Tavrin, true, "tavrinp"},  {GameStyle::StraightSix, true, "six"},
                        {GameStyle::FiveHundred, true, "five"}, {GameStyle::TwoFifty, false, "two"}};
  std::size_t characters = 0;
  for (const Case& c : cases) {
    bot::MatchRunSettings run;
    run.firstBot = characters;
    characters += 4;
    run.server = {asio::ip::make_address("127.0.0.1"), server.gamePort()};
    run.caFile = server.caFile();
    run.style = c.style;
    run.partners = c.partners;
    run.accounts = accounts(c.prefix, 4);
    run.timeout = std::chrono::seconds(60);
    createAll(server, run.accounts, characters / 4);
    run.clientsPerSource = 4;
    const bot::MatchRunReport report = bot::runMatches(run);
    ASSERT_TRUE(report.clean()) << bot::describe(report);
    if (c.style == GameStyle::QuickGame) {
      EXPECT_EQ(report.gameEnds, 1u);
    }

    server::SqliteStorage storage((server.folder() / "server.db").string());
    const bool keyIsGame = c.style == GameStyle::Tavrin || c.style == GameStyle::StraightSix;
    const int decided = int(report.gameEnds - report.ties);
    for (const bot::Credentials& account : run.accounts) {
      const auto found = storage.findAccount(account.email);
      ASSERT_TRUE(found);
      const auto slots = storage.characters(found->id);
      ASSERT_EQ(slots.size(), 1u);
      const protocol::CharRecordText& r = slots[0].record;
      EXPECT_EQ(number(r.wins) - (keyIsGame ? number(r.keyWins) : 0) + number(r.gamesLost), decided)
          << account.email << "\n" << bot::describe(report);
    }
  }
}

// Players that think before each move, as the load runs pace them: whole matches still play out, and
// the relay's figure is the server's part alone, without the thinking in it.
TEST(MatchBots, ThinkingPlayersPlayWholeMatchesAndTheRelayFigureLeavesTheThinkingOut) {
  ServerProcess server("match_next_deal_seconds = 0\n");
  constexpr auto kThink = std::chrono::milliseconds(200);
  bot::MatchRunSettings run;
  run.firstBot = 100;
  run.server = {asio::ip::make_address("127.0.0.1"), server.gamePort()};
  run.caFile = server.caFile();
  run.accounts = accounts("think", 8);
  run.timeout = std::chrono::seconds(60);
  run.thinkTime = kThink;
  createAll(server, run.accounts, 100);
  const bot::MatchRunReport report = bot::runMatches(run);
  ASSERT_TRUE(report.clean()) << bot::describe(report);
  ASSERT_FALSE(report.relayMicroseconds.empty());
  // Each seat on turn waited at least half the think time, one move after another at each table.
  EXPECT_GE(report.elapsed, report.moves / 2 * (kThink / 2)) << bot::describe(report);
  const double shortestThink = std::chrono::duration<double, std::micro>(kThink / 2).count();
  for (const double relay : report.relayMicroseconds) ASSERT_LT(relay, shortestThink) << bot::describe(report);
}

// Four players of one table over real connections, each a MatchPlayer unless a test takes a seat's
// answers over.
class LiveTable {
 public:
  struct Player {
    std::shared_ptr<bot::BotClient> client;
    bot::MatchPlayer player;
    std::vector<protocol::ServerMessage> heard;
    std::string ended;  // why its connection ended; empty while open
    bool ready = false;
    // Takes the player's answers over: given what it heard, sends what it likes; false leaves the
    // answers to the MatchPlayer.
    std::function<bool(Player&, const protocol::ServerMessage&)> takeOver;
  };

  explicit LiveTable(const ServerProcess& server) : server_(server), tls_(bot::clientTls(server.caFile())) {}

  Player& seat(std::size_t k) { return *players_.at(k); }

  // Connects, logs in and chooses (making it first) the character of every account given.
  void sit(const std::vector<bot::Credentials>& logins, std::size_t firstSource) {
    for (std::size_t k = 0; k < logins.size(); ++k) {
      const std::size_t index = players_.size();
      auto player = std::make_unique<Player>(Player{nullptr, bot::MatchPlayer(bot::botCharacterName(firstSource + k)), {}, {}, false, {}});
      Player& p = *player;
      players_.push_back(std::move(player));
      p.client = std::make_shared<bot::BotClient>(io_, tls_,
                                                  asio::ip::tcp::endpoint(asio::ip::make_address("127.0.0.1"), server_.gamePort()),
                                                  bot::loopbackSource(firstSource + k));
      const bot::Credentials login = logins[k];
      p.client->onMessage([this, index](const protocol::ServerMessage& m) { hear(*players_[index], m, index + 100); });
      p.client->onEnd([&p](const std::string& why) { p.ended = why.empty() ? "closed" : why; });
      p.client->connect([&p, login](asio::error_code error) {
        if (error) p.ended = error.message();
        else p.client->send(bot::loginMessage(login));
      });
      names_.push_back(bot::botCharacterName(firstSource + k));
    }
    ASSERT_TRUE(runUntil([&] {
      return std::all_of(players_.begin(), players_.end(), [](const auto& p) { return p->ready || !p->ended.empty(); });
    }));
  }

  // Runs the connections until the condition holds; false when it does not within the seconds given.
  bool runUntil(const std::function<bool()>& done, int seconds = 30) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (!done()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      io_.run_for(std::chrono::milliseconds(20));
      if (io_.stopped()) io_.restart();
    }
    return true;
  }

  void send(std::size_t k, const protocol::ClientMessage& message) { seat(k).client->send(message); }

  template <class Status>
  static int count(const Player& p) {
    return int(std::count_if(p.heard.begin(), p.heard.end(), [](const auto& m) { return std::holds_alternative<Status>(m); }));
  }

 private:
  void hear(Player& p, const protocol::ServerMessage& message, std::size_t) {
    p.heard.push_back(message);
    if (std::holds_alternative<protocol::StatusLoginOk>(message)) return p.client->send(protocol::MsgCharsRequest{});
    if (const auto* slots = std::get_if<protocol::StatusCharSlots>(&message)) {
      if (slots->slots.empty()) {
        protocol::MsgCreateChar create;
        create.slotKey = "slot1";
        for (std::size_t k = 0; k < players_.size(); ++k)
          if (players_[k].get() == &p) create.userName = names_[k];
        create.nation = 1;
        return p.client->send(create);
      }
      p.client->send(protocol::MsgSelectChar{"slot1"});
      p.ready = true;
      return;
    }
    if (std::holds_alternative<protocol::StatusCharStored>(message)) return p.client->send(protocol::MsgCharsRequest{});
    // The game asks for the room twice on entering the waiting room, and again after a player left.
    if (std::holds_alternative<protocol::StatusRoomCreated>(message) || std::holds_alternative<protocol::StatusRoomJoined>(message) ||
        std::holds_alternative<protocol::StatusPlayerLeft>(message)) {
      p.client->send(protocol::MsgWaitInfoRequest{});
      p.client->send(protocol::MsgWaitInfoRequest{});
    }
    if (p.takeOver && p.takeOver(p, message)) {
      p.player.hear(message);  // keeps its view of the table
      return;
    }
    for (const protocol::ClientMessage& answer : p.player.hear(message)) p.client->send(answer);
  }

  const ServerProcess& server_;
  asio::io_context io_;
  asio::ssl::context tls_;
  std::vector<std::unique_ptr<Player>> players_;
  std::vector<std::string> names_;
};

constexpr protocol::RoomRequest kStraightSix{std::uint8_t(GameStyle::StraightSix), 0, 0};

template <class Status>
bool heardSince(const LiveTable::Player& p, std::size_t from) {
  for (std::size_t k = from; k < p.heard.size(); ++k)
    if (std::holds_alternative<Status>(p.heard[k])) return true;
  return false;
}

bool isRelay(const protocol::ServerMessage& m) {
  return std::holds_alternative<protocol::StatusTilePlayed>(m) || std::holds_alternative<protocol::StatusPassed>(m) ||
         std::holds_alternative<protocol::StatusPosePlayed>(m);
}

TEST(MatchBots, EveryIllegalMoveIsRefusedAndOnlyItsSenderLeaves) {
  ServerProcess server;
  const auto honest = accounts("honest", 3);
  const auto hostile = accounts("hostile", 7);
  std::vector<bot::Credentials> all = honest;
  all.insert(all.end(), hostile.begin(), hostile.end());
  createAll(server, all);

  LiveTable table(server);
  table.sit(honest, 0);
  table.send(0, protocol::MsgHostRoom{kStraightSix});
  table.send(1, protocol::MsgJoinRoom{kStraightSix});
  table.send(2, protocol::MsgJoinRoom{kStraightSix});

  // What the hostile seat sends instead of its answer, and when: on its own turn, or out of turn while
  // the server waits for it to show another seat's move (so no honest move can cross it).
  struct Offence {
    const char* what;
    bool onOwnTurn;
    std::function<protocol::ClientMessage(const bot::MatchPlayer&)> message;
  };
  const auto notHeld = [](const bot::MatchPlayer& p) {
    int tile = 0;
    while (rules::holds(p.hand(), tile) || tile == 27) ++tile;
    return protocol::ClientMessage(protocol::MsgPlayTile{std::uint8_t(tile), 0, 0});
  };
  const auto wrongEnd = [](const bot::MatchPlayer& p) {
    for (const int tile : p.hand())
      for (const rules::End end : {rules::End::Top, rules::End::Bottom})
        if (!rules::canPlay(p.line(), tile, end)) return protocol::ClientMessage(protocol::MsgPlayTile{std::uint8_t(tile), std::uint8_t(end), 0});
    return protocol::ClientMessage(protocol::MsgPlayTile{std::uint8_t(p.hand()[0]), 2, 0});
  };
  const auto passOrFit = [](const bot::MatchPlayer& p) {
    // A pass while a tile fits; when none fits, a tile that does not.
    if (rules::canPlayAny(p.hand(), p.line())) return protocol::ClientMessage(protocol::MsgPass{});
    return protocol::ClientMessage(protocol::MsgPlayTile{std::uint8_t(p.hand()[0]), 0, 0});
  };
  const std::vector<Offence> offences = {
      {"out of turn", false, [](const bot::MatchPlayer& p) { return protocol::ClientMessage(protocol::MsgPlayTile{std::uint8_t(p.hand()[0]), 0, 0}); }},
      {"a pass out of turn", false, [](const bot::MatchPlayer&) { return protocol::ClientMessage(protocol::MsgPass{}); }},
      {"a tile it does not hold", true, notHeld},
      {"a wrong end", true, wrongEnd},
      {"a pass while it can play", true, passOrFit},
      {"no such tile", true, [](const bot::MatchPlayer&) { return protocol::ClientMessage(protocol::MsgPlayTile{111, 0, 0}); }},
      {"a forged seat's end", true, [](const bot::MatchPlayer& p) { return protocol::ClientMessage(protocol::MsgPlayTile{std::uint8_t(p.hand()[0]), 222, 0}); }},
  };

  for (std::size_t k = 0; k < offences.size(); ++k) {
    const Offence& offence = offences[k];
    table.sit({hostile[k]}, 10 + k);
    const std::size_t h = 3 + k;
    bool sent = false;
    std::optional<protocol::ServerMessage> crossing;  // a relay the others may still be hearing
    std::array<std::size_t, 3> heardBefore{};
    table.seat(h).takeOver = [&](LiveTable::Player& p, const protocol::ServerMessage& m) {
      if (sent) return false;
      const auto* turn = std::get_if<protocol::StatusTurn>(&m);
      const bool due = offence.onOwnTurn ? turn && turn->turnCode == p.player.seatCode() : isRelay(m);
      if (!due) return false;
      sent = true;
      if (!offence.onOwnTurn) crossing = m;
      for (std::size_t s = 0; s < 3; ++s) heardBefore[s] = table.seat(s).heard.size();
      p.client->send(offence.message(p.player));
      return true;
    };
    table.send(h, protocol::MsgJoinRoom{kStraightSix});
    ASSERT_TRUE(table.runUntil([&] { return sent; })) << offence.what;
    ASSERT_TRUE(table.runUntil([&] { return !table.seat(h).ended.empty(); })) << offence.what;
    EXPECT_GE(LiveTable::count<protocol::StatusFatalError>(table.seat(h)), 1) << offence.what;
    ASSERT_TRUE(table.runUntil([&] {
      for (std::size_t s = 0; s < 3; ++s)
        if (!heardSince<protocol::StatusPlayerLeft>(table.seat(s), heardBefore[s])) return false;
      return true;
    })) << offence.what;
    for (std::size_t s = 0; s < 3; ++s) {
      const auto& heard = table.seat(s).heard;
      // Nothing of the offence reached anyone: between it and the leaving no move was relayed but the
      // one the offender had just been told of.
      int relays = 0;
      for (std::size_t i = heardBefore[s]; i < heard.size(); ++i) {
        if (std::holds_alternative<protocol::StatusPlayerLeft>(heard[i])) break;
        if (!isRelay(heard[i])) continue;
        ++relays;
        EXPECT_TRUE(crossing && heard[i] == *crossing) << offence.what;
      }
      EXPECT_LE(relays, 1) << offence.what;
      EXPECT_TRUE(table.seat(s).ended.empty()) << offence.what << ": an honest player was disconnected";
    }
  }
}

TEST(MatchBots, AKilledPlayerSendsTheOthersBackToWaitAndAnIdleOneIsRemoved) {
  ServerProcess server("match_move_seconds = 2\n");
  const auto logins = accounts("left", 6);
  createAll(server, logins);
  LiveTable table(server);
  table.sit({logins.begin(), logins.begin() + 4}, 0);
  // Seat 4 never plays: it answers the opening, then lets its turns go by.
  table.seat(3).takeOver = [](LiveTable::Player& p, const protocol::ServerMessage& m) {
    const auto* turn = std::get_if<protocol::StatusTurn>(&m);
    return turn && turn->turnCode == p.player.seatCode();
  };
  table.send(0, protocol::MsgHostRoom{kStraightSix});
  for (std::size_t k = 1; k < 4; ++k) table.send(k, protocol::MsgJoinRoom{kStraightSix});
  ASSERT_TRUE(table.runUntil([&] { return LiveTable::count<protocol::StatusRemovedInactive>(table.seat(3)) == 1; }, 60));
  EXPECT_TRUE(table.seat(3).ended.empty()) << "removed from the game, still logged in";
  ASSERT_TRUE(table.runUntil([&] {
    return LiveTable::count<protocol::StatusPlayerLeft>(table.seat(0)) == 1 &&
           LiveTable::count<protocol::StatusPlayerLeft>(table.seat(1)) == 1 &&
           LiveTable::count<protocol::StatusPlayerLeft>(table.seat(2)) == 1;
  }));

  // A fourth joins the three waiting and their new match starts; then a guest's client is killed.
  table.sit({logins[4]}, 4);
  table.send(4, protocol::MsgJoinRoom{kStraightSix});
  ASSERT_TRUE(table.runUntil([&] { return LiveTable::count<protocol::StatusMatchStart>(table.seat(4)) == 1; }));
  EXPECT_EQ(LiveTable::count<protocol::StatusMatchStart>(table.seat(0)), 2);
  table.seat(2).client->close();
  ASSERT_TRUE(table.runUntil([&] {
    return LiveTable::count<protocol::StatusPlayerLeft>(table.seat(0)) == 2 &&
           LiveTable::count<protocol::StatusPlayerLeft>(table.seat(4)) == 1;
  }));

  // And the host's: everyone else is told the host left.
  table.sit({logins[5]}, 5);
  table.send(5, protocol::MsgJoinRoom{kStraightSix});
  ASSERT_TRUE(table.runUntil([&] { return LiveTable::count<protocol::StatusMatchStart>(table.seat(5)) == 1; }));
  table.seat(0).client->close();
  ASSERT_TRUE(table.runUntil([&] {
    return LiveTable::count<protocol::StatusHostLeft>(table.seat(1)) == 1 &&
           LiveTable::count<protocol::StatusHostLeft>(table.seat(4)) == 1 &&
           LiveTable::count<protocol::StatusHostLeft>(table.seat(5)) == 1;
  }));
}

}  // namespace
}  // namespace server_test
