#pragma once
// The reconnect storm: what a server restart looks like from outside, every player logging in again at
// the same moment. Each client connects and sends its login at once; the storm ends when every one
// has its answer or the time-out has passed.

#include <chrono>
#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include <asio.hpp>

#include "tools/bot/bot_client.h"

namespace bot {

struct StormSettings {
  asio::ip::tcp::endpoint server;
  std::string caFile;                 // the authority the server's certificate is checked against
  std::vector<Credentials> accounts;  // one client each
  // Clients that share one loopback source address, as players behind one router do.
  std::size_t clientsPerSource = 4;
  std::chrono::steady_clock::duration timeout = std::chrono::seconds(60);
};

struct StormReport {
  std::size_t clients = 0;
  std::size_t loggedIn = 0;
  std::size_t refused = 0;     // answered with a refusal (counted by text in `refusals`)
  std::size_t unanswered = 0;  // no answer: the connection failed, closed or timed out
  std::map<std::string, std::size_t> refusals;
  std::chrono::steady_clock::duration untilAllIn{};  // from the start to the last login accepted
  std::chrono::steady_clock::duration untilAllAnswered{};

  double loginsPerSecond() const;
};

StormReport runStorm(const StormSettings& settings);

// The report as a few lines of text.
std::string describe(const StormReport& report);

}  // namespace bot
