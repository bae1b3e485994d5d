#include "server/core/account_service.h"

#include <algorithm>

#include "server/core/credentials.h"

namespace server {
namespace {

std::string field(const std::map<std::string, std::string>& fields, const std::string& name) {
  const auto found = fields.find(name);
  return found == fields.end() ? std::string() : found->second;
}

HttpReply text(int status, std::string_view body) { return {status, std::string(body)}; }

}  // namespace

bool isServiceCode(std::string_view code) {
  return code.size() == 3 && std::all_of(code.begin(), code.end(), [](char c) { return c >= '0' && c <= '9'; });
}

AccountService::AccountService(Storage& storage, AccountServiceSettings settings, LogSink log)
    : storage_(storage),
      settings_(std::move(settings)),
      log_(std::move(log)),
      requests_(settings_.requestsPerAddress, settings_.requestWindow) {}

std::variant<HttpReply, AccountToCreate> AccountService::check(const HttpRequest& request, const std::string& address,
                                                               Clock::time_point now) {
  const bool creating = request.path == "/createAccount.php";
  if (!creating && request.path != "/pwdResetEmail.php") return text(404, "Not found");
  if (request.method != (creating ? "POST" : "GET")) return text(405, kRequestRefused);
  if (!requests_.allows(address, now)) {
    log(address, std::nullopt, "refused: too many requests");
    return text(429, kTooManyRequests);
  }
  requests_.record(address, now);
  requests_.prune(now);
  std::variant<HttpReply, AccountToCreate> answer = creating ? checkCreation(request) : passwordReset(request);
  if (auto* account = std::get_if<AccountToCreate>(&answer)) account->address = address;
  if (const auto* reply = std::get_if<HttpReply>(&answer))
    log(address, std::nullopt, request.path.substr(1) + " answered " + std::to_string(reply->status) + ", " + reply->body);
  return answer;
}

void AccountService::log(const std::string& address, std::optional<AccountId> account, std::string_view outcome) const {
  if (log_) log_(logLine({std::nullopt, address, account, "account", outcome}));
}

std::variant<HttpReply, AccountToCreate> AccountService::checkCreation(const HttpRequest& request) {
  if (field(request.form, "cond") != settings_.serviceCode) return text(403, kRequestRefused);
  const std::optional<std::string> email = normalisedEmail(field(request.form, "username"));
  if (!email) return text(200, kBadAddress);
  const std::string passwordBase64 = field(request.form, "pwd");
  const std::optional<std::string> password = base64Decode(passwordBase64);
  if (!password || !isAcceptablePassword(*password)) return text(200, kBadPassword);

  if (storage_.findAccount(*email)) return text(200, kAccountExists);
  // The login will send the digest of this very Base64 text; only its slow hash is kept.
  return AccountToCreate{*email, md5Hex(passwordBase64)};
}

HttpReply AccountService::create(const AccountToCreate& account, const std::string& passwordHash) {
  // Another request for the same address may have won while the hash was made.
  if (!storage_.createAccount(account.email, passwordHash)) {
    log(account.address, std::nullopt, "refused: exists");
    return text(200, kAccountExists);
  }
  const std::optional<Account> made = storage_.findAccount(account.email);
  log(account.address, made ? std::optional(made->id) : std::nullopt, "created");
  return text(200, kAccountCreated);
}

HttpReply AccountService::passwordReset(const HttpRequest& request) {
  if (!normalisedEmail(field(request.query, "username"))) return text(400, kBadAddress);
  // We have no mail service to send a reset link with; say so rather than claim a mail is coming.
  return text(503, kResetUnavailable);
}

}  // namespace server
