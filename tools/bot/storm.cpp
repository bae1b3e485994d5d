#include "tools/bot/storm.h"

#include <memory>
#include <sstream>

#include "tools/bot/refusal.h"

namespace bot {

double StormReport::loginsPerSecond() const {
  const double seconds = std::chrono::duration<double>(untilAllIn).count();
  return seconds > 0 ? static_cast<double>(loggedIn) / seconds : 0.0;
}

StormReport runStorm(const StormSettings& settings) {
  asio::io_context io;
  asio::ssl::context tls = clientTls(settings.caFile);
  StormReport report;
  report.clients = settings.accounts.size();
  std::vector<std::shared_ptr<BotClient>> clients;
  std::size_t waiting = settings.accounts.size();
  const auto start = std::chrono::steady_clock::now();
  asio::steady_timer giveUp(io, settings.timeout);

  auto answered = [&](std::shared_ptr<BotClient> client) {
    client->onEnd(nullptr);
    client->onMessage(nullptr);
    client->close();
    report.untilAllAnswered = std::chrono::steady_clock::now() - start;
    if (--waiting == 0) giveUp.cancel();
  };
  for (std::size_t i = 0; i < settings.accounts.size(); ++i) {
    auto client = std::make_shared<BotClient>(io, tls, settings.server, loopbackSource(i / std::max<std::size_t>(1, settings.clientsPerSource)));
    clients.push_back(client);
    std::weak_ptr<BotClient> weak = client;
    client->onMessage([&, weak](const protocol::ServerMessage& message) {
      const auto self = weak.lock();
      if (!self) return;
      if (std::holds_alternative<protocol::StatusLoginOk>(message)) {
        ++report.loggedIn;
        report.untilAllIn = std::chrono::steady_clock::now() - start;
      } else {
        ++report.refused;
        ++report.refusals[refusalText(message)];
      }
      answered(self);
    });
    client->onEnd([&, weak](const std::string&) {
      if (const auto self = weak.lock()) {
        ++report.unanswered;
        answered(self);
      }
    });
    const Credentials& account = settings.accounts[i];
    client->connect([&, weak, account](asio::error_code error) {
      const auto self = weak.lock();
      if (!self) return;
      if (error) {
        ++report.unanswered;
        answered(self);
        return;
      }
      self->send(loginMessage(account));
    });
  }
  giveUp.async_wait([&](asio::error_code error) {
    if (error) return;
    for (const auto& client : clients)
      if (client->open()) {
        ++report.unanswered;
        client->onEnd(nullptr);
        client->close();
      }
    io.stop();
  });
  if (!clients.empty()) io.run();
  return report;
}

std::string describe(const StormReport& report) {
  std::ostringstream text;
  text.precision(3);
  text << report.clients << " clients: " << report.loggedIn << " logged in, " << report.refused << " refused, "
       << report.unanswered << " unanswered\n"
       << "all in after " << std::chrono::duration<double>(report.untilAllIn).count() << " s ("
       << report.loginsPerSecond() << " logins a second); the last answer after "
       << std::chrono::duration<double>(report.untilAllAnswered).count() << " s\n";
  for (const auto& [text_, count] : report.refusals) text << "  refused " << count << " times: " << text_ << '\n';
  return text.str();
}

}  // namespace bot
