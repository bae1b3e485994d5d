#pragma once
// The server's settings: defaults, then a "key = value" file (--config), then the command line.
//
//   port = 6510                    game connections
//   http_port = 8080               the account web service
//   bind_address = 127.0.0.1       this machine only; 0.0.0.0 (or a public address) to serve others
//   db = dominoes-server.db        the SQLite file, made on first start
//   tls_certificate = server.pem   required: the PEM certificate chain both ports present
//   tls_key = server.key           required: its PEM private key
//   service_code = 123             required: the code the game sends as `cond` (three digits)
//   max_sessions = 1000
//   login_deadline_seconds = 15    to send the login after connecting (time waiting for a hash is free)
//   idle_limit_seconds = 250       silence allowed once logged in (the game pings every 120)
//   login_attempts = 5             logins per account from one address within the window
//   login_attempts_per_address = 20  logins from one address, whatever the account, within the window
//   login_window_seconds = 600
//   pending_logins_per_address = 4   password checks in flight at once from one address
//   account_requests = 10          account-service requests per address per hour
//   connections_per_address = 16   game connections open at once from one address
//   read_budget = 8                a session's messages in the logic at once before its socket waits
//   output_cap_bytes = 262144      unread output that closes a session
//   hash_threads = 0               password-hashing threads; 0: one a core, within hash_memory_mib
//   hash_memory_mib = 1024         memory the hashing threads may use together
//   hash_queue = 1024              password checks waiting for a thread before logins are turned away
//   password_hash_ops = 2          Argon2id passes of each new password hash (libsodium's interactive cost)
//   password_hash_kib = 65536      and its memory; a check always takes the cost its stored hash was made with
//   http_connections = 256         account-service connections open at once
//   http_connections_per_address = 8
//   http_request_seconds = 10      for an account-service client to send its request
//   match_opening_seconds = 45     from a match start until every seat has shown the double six
//   match_move_seconds = 60        for the seat on turn to play or pass
//   match_acknowledge_seconds = 20 for every other seat to show a move (or a later opening)
//   match_next_deal_seconds = 5    from a game end to the next deal (0: at once)
//
// Password reset, offered when public_address and one way of mailing are set:
//   public_address = https://accounts.example.org/   where players reach the account service (the
//                                  reset links point there), ending in "/"
//   mail_from = dominoes@example.org                 the reset mails' sender
//   reset_link_minutes = 60        how long a reset link works (it works once)
//   smtp_url = smtps://mail.example.org:465          the relay (smtp://host:587 requires STARTTLS)
//   smtp_user = dominoes           and its login, when it asks for one
//   smtp_password = ...
//   smtp_ca_file = relay-ca.pem    the authority of the relay's certificate; the system's otherwise
//   outbox = /var/tmp/outbox       instead of a relay (development): one .eml file a mail
//
// Attempts count from the moment they start, whether or not their check has finished.
//
// Lines starting with "#" and blank lines are skipped. Both ports speak TLS only.

#include <cstdint>
#include <istream>
#include <stdexcept>
#include <string>
#include <vector>

#include "server/core/account_service.h"
#include "server/core/network_limits.h"
#include "server/core/password_hasher.h"
#include "server/core/server.h"

namespace server {

struct Config {
  std::string bindAddress = "127.0.0.1";
  std::uint16_t port = 6510;
  std::uint16_t httpPort = 8080;
  std::string databasePath = "dominoes-server.db";
  std::string tlsCertificate;
  std::string tlsKey;
  ServerSettings game;
  AccountServiceSettings accounts;
  NetworkLimits network;
  MailSettings mail;
  HashCost passwordHash = HashCost::interactive();
};

class ConfigError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Throws ConfigError naming the line of an unknown key or a bad value.
void readConfigFile(std::istream& in, Config& config);

// --port N, --http-port N, --db PATH, --config FILE (read at once, so later options override it).
// Throws ConfigError for an unknown option, a missing value or a file that cannot be read.
Config configFromCommandLine(const std::vector<std::string>& arguments);

// Throws ConfigError when a setting the server cannot run without is missing.
void requireComplete(const Config& config);

}  // namespace server
