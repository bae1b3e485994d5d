#pragma once
// What one client, or one address, may hold of the server's sockets, threads and memory. Every value
// here is a setting (config.h names its key); the defaults suit a server on one machine.

#include <chrono>
#include <cstddef>

namespace server {

struct NetworkLimits {
  // Game connections open at once from one address, logged in or not.
  std::size_t connectionsPerAddress = 16;
  // Messages of one session handed to the logic and not yet answered; the session's socket is not read
  // again until they are, so a client that floods waits behind its own requests, not others' ones.
  std::size_t readBudget = 8;
  // Bytes written to a session and not yet taken by its client; past this the session is closed.
  std::size_t outputCapBytes = 256 * 1024;
  // Password-hashing threads: 0 takes one a core, as many as hashMemoryBytes leaves room for.
  std::size_t hashThreads = 0;
  std::size_t hashMemoryBytes = std::size_t{1024} * 1024 * 1024;
  // Checks that may wait for a hashing thread; past this a login is told the server is full.
  std::size_t hashQueue = 1024;
  // Account-service connections open at once, in all and from one address, and how long one may take
  // to send its request.
  std::size_t httpConnections = 256;
  std::size_t httpConnectionsPerAddress = 8;
  std::chrono::steady_clock::duration httpRequestTime = std::chrono::seconds(10);
};

}  // namespace server
