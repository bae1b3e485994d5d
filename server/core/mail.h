#pragma once
// A mail for the server to send: its envelope and the whole message as it goes on the wire (headers,
// a blank line, the text; lines end in CRLF).

#include <ctime>
#include <functional>
#include <string>

namespace server {

struct Mail {
  std::string from;
  std::string to;
  std::string message;
};

using MailSink = std::function<void(Mail)>;

// Where mail goes: an SMTP relay, or (for development) an outbox folder that gets one .eml file a mail.
struct MailSettings {
  std::string outbox;
  std::string smtpUrl;  // smtps://host:465, or smtp://host:587 with STARTTLS, which is then required
  std::string smtpUser;
  std::string smtpPassword;
  std::string smtpCaFile;  // the authority of the relay's certificate; the system's when empty

  bool configured() const { return !outbox.empty() || !smtpUrl.empty(); }
};

// The password-reset mail with its link, good for that many minutes. The addresses are ones the
// account service accepted (letters, digits, ".", "@", "_"), so nothing in them can start a header of
// its own.
Mail resetMail(const std::string& from, const std::string& to, const std::string& link, long validMinutes,
               std::time_t sentAt);

}  // namespace server
