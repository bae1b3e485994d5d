#pragma once
// The account web service: createAccount.php makes an account from the e-mail address and the
// password's Base64, and pwdResetEmail.php takes password-reset requests. Replies to the game are
// texts it shows as they are ("#" breaks lines); a fourth character "A" tells the game the account
// was made.
//
// Password reset: pwdResetEmail.php answers every acceptable address alike (status 200), and for an
// address that has an account mails a single-use link to resetPassword, a page of this service where
// a new password is set under the rules of account creation. The link's token is kept only hashed
// and expires; a new request replaces the account's earlier link.

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <variant>

#include "server/core/attempt_limiter.h"
#include "server/core/http_request.h"
#include "server/core/log.h"
#include "server/core/mail.h"
#include "server/store/storage.h"

namespace server {

struct AccountServiceSettings {
  std::string serviceCode;  // the three digits every request must carry in `cond`
  std::size_t requestsPerAddress = 10;
  Clock::duration requestWindow = std::chrono::hours(1);
  // Password reset is offered when a mail can be sent (see AccountService) and the reset links have
  // somewhere to point: the address players reach this service at, ending in "/".
  std::string publicAddress;
  std::string mailFrom = "dominoes@localhost";
  std::chrono::seconds resetLinkLifetime = std::chrono::hours(1);
  std::size_t resetMailsPerAccount = 3;  // within the request window, so that no inbox is flooded
  // The clock reset links expire by, in Unix seconds; tests turn it by hand.
  std::function<std::int64_t()> unixTime = [] {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
  };
};

inline constexpr std::string_view kAccountCreated = "An Account#has been#created";
inline constexpr std::string_view kAccountExists = "Account#already exists";
inline constexpr std::string_view kBadAddress = "Not a valid#email address";
inline constexpr std::string_view kBadPassword = "Password must be#6-25 letters#or numbers";
inline constexpr std::string_view kRequestRefused = "Request#refused";
inline constexpr std::string_view kTooManyRequests = "Too many#requests#Try again later";
inline constexpr std::string_view kServerBusy = "Server busy#Try again later";
inline constexpr std::string_view kResetUnavailable = "Password reset#is not available";
inline constexpr std::string_view kResetRequested = "An Email#should arrive#shortly";
// On the reset page.
inline constexpr std::string_view kPasswordsDiffer = "The two passwords are not the same.";
inline constexpr std::string_view kPasswordRules = "A password is 6 to 25 letters or numbers.";

// An account that passed every check and waits for its password's slow hash.
struct AccountToCreate {
  std::string email;
  std::string passwordDigest;  // what the game will send at login
  std::string address;         // where the request came from, for the log
};

// A new password from the reset page, waiting for its slow hash.
struct PasswordToSet {
  std::string tokenHash;
  std::string passwordDigest;  // what the game will send at login
  std::string address;         // where the request came from, for the log
};

class AccountService {
 public:
  // `mail` takes the reset mails; without one, password reset is refused as unavailable.
  AccountService(Storage& storage, AccountServiceSettings settings, LogSink log, MailSink mail = {});

  // The reply, or the account to make or the password to set once the digest is hashed (see create()
  // and setPassword()). Hashing is slow on purpose, so the caller does it away from the thread that
  // runs the logic.
  using Checked = std::variant<HttpReply, AccountToCreate, PasswordToSet>;
  Checked check(const HttpRequest& request, const std::string& address, Clock::time_point now);
  HttpReply create(const AccountToCreate& account, const std::string& passwordHash);
  HttpReply setPassword(const PasswordToSet& password, const std::string& passwordHash);

 private:
  Checked checkCreation(const HttpRequest& request);
  HttpReply passwordReset(const HttpRequest& request, const std::string& address, Clock::time_point now);
  Checked resetPage(const HttpRequest& request);
  void log(const std::string& address, std::optional<AccountId> account, std::string_view outcome) const;

  Storage& storage_;
  AccountServiceSettings settings_;
  LogSink log_;
  MailSink mail_;
  AttemptLimiter requests_;
  AttemptLimiter resetMails_;
};

// A service code is three decimal digits.
bool isServiceCode(std::string_view code);

}  // namespace server
