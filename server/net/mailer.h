#pragma once
// Sends mail on a thread of its own, so that a slow relay never holds up the account service: to the
// SMTP relay of the settings over TLS (libcurl), or into the outbox folder, one .eml file a mail,
// written whole under a temporary name and then renamed. A mail that cannot be sent is logged (never
// its text, which holds a reset link) and dropped.

#include <asio.hpp>

#include "server/core/log.h"
#include "server/core/mail.h"

namespace server {

class Mailer {
 public:
  Mailer(MailSettings settings, LogSink log);
  ~Mailer();  // sends what is queued first
  Mailer(const Mailer&) = delete;
  Mailer& operator=(const Mailer&) = delete;

  void send(Mail mail);

 private:
  void toOutbox(const Mail& mail) const;
  void toRelay(const Mail& mail) const;
  void log(std::string_view outcome) const;

  MailSettings settings_;
  LogSink log_;
  asio::thread_pool thread_{1};
};

}  // namespace server
