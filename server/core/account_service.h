#pragma once
// The account web service: createAccount.php makes an account from the e-mail address and the
// password's Base64, and pwdResetEmail.php takes password-reset requests. Replies are texts the game
// shows as they are ("#" breaks lines); a fourth character "A" tells the game the account was made.

#include <string>
#include <variant>

#include "server/core/attempt_limiter.h"
#include "server/core/http_request.h"
#include "server/core/log.h"
#include "server/store/storage.h"

namespace server {

struct AccountServiceSettings {
  std::string serviceCode;  // the three digits every request must carry in `cond`
  std::size_t requestsPerAddress = 10;
  Clock::duration requestWindow = std::chrono::hours(1);
};

inline constexpr std::string_view kAccountCreated = "An Account#has been#created";
inline constexpr std::string_view kAccountExists = "Account#already exists";
inline constexpr std::string_view kBadAddress = "Not a valid#email address";
inline constexpr std::string_view kBadPassword = "Password must be#6-25 letters#or numbers";
inline constexpr std::string_view kRequestRefused = "Request#refused";
inline constexpr std::string_view kTooManyRequests = "Too many#requests#Try again later";
inline constexpr std::string_view kServerBusy = "Server busy#Try again later";
inline constexpr std::string_view kResetUnavailable = "Password reset#is not available";

// An account that passed every check and waits for its password's slow hash.
struct AccountToCreate {
  std::string email;
  std::string passwordDigest;  // what the game will send at login
  std::string address;         // where the request came from, for the log
};

class AccountService {
 public:
  AccountService(Storage& storage, AccountServiceSettings settings, LogSink log);

  // The reply, or the account to make once the digest is hashed (see create()). Hashing is slow on
  // purpose, so the caller does it away from the thread that runs the logic.
  std::variant<HttpReply, AccountToCreate> check(const HttpRequest& request, const std::string& address,
                                                 Clock::time_point now);
  HttpReply create(const AccountToCreate& account, const std::string& passwordHash);

 private:
  std::variant<HttpReply, AccountToCreate> checkCreation(const HttpRequest& request);
  HttpReply passwordReset(const HttpRequest& request);
  void log(const std::string& address, std::optional<AccountId> account, std::string_view outcome) const;

  Storage& storage_;
  AccountServiceSettings settings_;
  LogSink log_;
  AttemptLimiter requests_;
};

// A service code is three decimal digits.
bool isServiceCode(std::string_view code);

}  // namespace server
