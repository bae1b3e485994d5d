/*
 * Builds the password-reset mail as complete message text with CRLF line ends, ready to be handed
 * over with its envelope addresses.
 */
#include "server/core/mail.h"

#include <array>

#include "server/core/reset_tokens.h"

namespace server {
namespace {

std::string rfc5322Date(std::time_t at) {
  std::tm utc{};
  gmtime_r(&at, &utc);
  std::array<char, 64> text{};
  std::strftime(text.data(), text.size(), "%a, %d %b %Y %H:%M:%S +0000", &utc);
  return text.data();
}

std::string domainOf(const std::string& address) {
  // Takes what follows the last "@", or "localhost" when there is none, so the Message-ID has a
  // right-hand side either way.
  const std::size_t at = address.rfind('@');
  return at == std::string::npos ? "localhost" : address.substr(at + 1);
}

}  // namespace

Mail resetMail(const std::string& from, const std::string& to, const std::string& link, long validMinutes,
               std::time_t sentAt) {
  // The id comes from its own call for a token, not from the link, so this header shows nothing of
  // the link's token.
  const std::string id = newResetToken().substr(0, 32) + "@" + domainOf(from);
  std::string message = "Date: " + rfc5322Date(sentAt) + "\r\n" + "From: Dominoes <" + from + ">\r\n" + "To: <" + to +
                        ">\r\n" + "Subject: Your Dominoes password\r\n" + "Message-ID: <" + id + ">\r\n" +
                        "MIME-Version: 1.0\r\n" + "Content-Type: text/plain; charset=utf-8\r\n" +
                        "Content-Transfer-Encoding: 8bit\r\n\r\n";
  // The headers above end with an empty line, which must stay directly before this text. A
  // validity of 1 reads "1 minute".
  message +=
      "Someone, probably you, asked to set a new password for the Dominoes account of this address.\r\n\r\n"
      "To choose a new password, open this link within " +
      std::to_string(validMinutes) + (validMinutes == 1 ? " minute" : " minutes") + ":\r\n\r\n" + link +
      "\r\n\r\nThe link works once. If you did not ask for this, ignore this mail: your password stays as it is.\r\n";
  return {from, to, std::move(message)};
}

}  // namespace server
