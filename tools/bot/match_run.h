#pragma once
// Whole online matches played by bots against a running server: four clients a table, each logging
// in, making its character when it has none, then the first hosting and the other three joining,
// asking for the room as the game does and playing legal moves chosen by rules/ (MatchPlayer), at
// once or after a think time of its own. A table plays its matches one after another; all tables play at once.
//
// The report is the load the server carried: clients logged in at once, matches at play at once,
// how long a move took from its player's send to the other three (the relay's latency, on loopback,
// with the bots' own processing in it; only moves sent from this process, since a room may seat bots
// of several runs side by side), logins a second, and every disagreement a player found.

#include <chrono>
#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include <asio.hpp>

#include "common/types.h"
#include "tools/bot/bot_client.h"

namespace bot {

struct MatchRunSettings {
  asio::ip::tcp::endpoint server;
  std::string caFile;
  std::vector<Credentials> accounts;  // four a table, the first of each four hosting
  // The n-th account is bot firstBot + n: it plays botCharacterName(firstBot + n) and connects from
  // that bot's source address, so that several runs side by side never share a character or an address.
  std::size_t firstBot = 0;
  common::GameStyle style = common::GameStyle::QuickGame;
  bool partners = false;
  int matchesPerTable = 1;
  std::size_t clientsPerSource = 4;
  // Logins in flight at once; the rest wait their turn, so that a big run is not a storm.
  std::size_t loginsAtOnce = 64;
  std::chrono::steady_clock::duration timeout = std::chrono::seconds(120);
  // How long a seat on turn waits before it plays, on average: each wait is drawn between a half and
  // one and a half of it (nothing: at once, as fast as the server answers).
  std::chrono::steady_clock::duration thinkTime{};
};

struct MatchRunReport {
  std::size_t clients = 0;
  std::size_t loggedIn = 0;
  std::size_t heldAtOnce = 0;  // logged-in connections open at the same moment, at most
  std::size_t tables = 0;
  std::size_t matchesPlayed = 0;
  std::size_t matchesAtOnce = 0;  // tables between a match start and its end at the same moment, at most
  std::size_t gameEnds = 0;       // as the hosts heard them
  std::size_t ties = 0;           // blocked games nobody won, among them
  std::size_t moves = 0;
  std::chrono::steady_clock::duration untilAllIn{};
  std::chrono::steady_clock::duration elapsed{};
  // One a relayed move and a seat that heard it, once every client had logged in.
  std::vector<double> relayMicroseconds;
  std::map<std::string, std::size_t> failures;  // anything a bot heard that ends or spoils its play
  std::vector<std::string> disagreements;

  double loginsPerSecond() const;
  double relayPercentile(double fraction) const;
  bool clean() const { return failures.empty() && disagreements.empty() && matchesPlayed == tables * matchesWanted; }
  std::size_t matchesWanted = 0;  // a table's
};

MatchRunReport runMatches(const MatchRunSettings& settings);

std::string describe(const MatchRunReport& report);

// The character a bot plays: a name the game's rules accept, as the server stores it.
std::string botCharacterName(std::size_t index);

}  // namespace bot
