// The game server: game connections on one port, the account web service on another, one database.

#include <csignal>
#include <iostream>

#include "server/core/config.h"
#include "server/store/sqlite_storage.h"
#include "server/net/descriptor_limit.h"
#include "server/net/game_host.h"
#include "server/net/mailer.h"
#include "server/net/tls.h"

// The order of the locals matters: they are destroyed in reverse, so the host goes first and joins
// its threads while the game, storage and hasher they use still exist.
int main(int argc, char** argv) {
  try {
    const server::Config config = server::configFromCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    server::requireComplete(config);

    // Done before the host opens its listeners, so that the connections come under the raised
    // limit.
    const std::size_t descriptors = server::raiseDescriptorLimit();
    const server::LogSink log = server::timeStampedLines(std::clog);
    server::SqliteStorage storage(config.databasePath);
    const server::PasswordHasher hasher(config.passwordHash);
    server::Server game(storage, hasher, config.game, log);
    server::Mailer mailer(config.mail, log);
    server::MailSink mail;
    // Without mail settings the sink stays empty. The lambda keeps a reference to the mailer,
    // which therefore has to outlive the account service.
    if (config.mail.configured()) mail = [&mailer](server::Mail m) { mailer.send(std::move(m)); };
    server::AccountService accounts(storage, config.accounts, log, mail);

    asio::ssl::context tls = server::serverTlsContext(config.tlsCertificate, config.tlsKey);
    asio::io_context io;
    server::GameHost host(io, tls, game, accounts, hasher, asio::ip::make_address(config.bindAddress), config.port,
                          config.httpPort, log, config.network);
    asio::signal_set signals(io, SIGINT, SIGTERM);
    // One wait is armed, so the first SIGINT or SIGTERM starts the stop and later ones do not
    // repeat it.
    signals.async_wait([&host](asio::error_code, int) { host.stop(); });

    log(server::logLine({std::nullopt, config.bindAddress, std::nullopt, "start",
                         "game connections on port " + std::to_string(host.gamePort()) + ", account service on port " +
                             std::to_string(host.httpPort()) + ", database " + config.databasePath + ", " +
                             std::to_string(host.hashingThreads()) + " hashing threads, " +
                             std::to_string(descriptors) + " file descriptors"}));
    // Blocks this thread, which runs the socket work, until stop() has let the loop run out of
    // work.
    io.run();
    log(server::logLine({std::nullopt, config.bindAddress, std::nullopt, "stop", "stopped"}));
    return 0;
  } catch (const server::ConfigError& error) {
    // Handlers are tried in order, so a configuration error gets the usage text and status 2,
    // while other standard exceptions end with status 1.
    std::cerr << "dominoes-server: " << error.what() << '\n'
              << "usage: dominoes-server [--config FILE] [--port N] [--http-port N] [--db PATH]\n";
    return 2;
  } catch (const std::exception& error) {
    std::cerr << "dominoes-server: " << error.what() << '\n';
    return 1;
  }
}
