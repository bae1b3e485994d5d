/*
 * Answers account creation, requests for a reset mail and the reset page in two halves, because
 * hashing a password is left to the caller. check() routes, limits and validates a request, and
 * ends either in a finished reply or in an AccountToCreate or PasswordToSet that lacks only the
 * password's hash. The caller makes that hash and hands both to create() or setPassword(), which
 * write to storage and give the final reply. Time passes between the halves, so the second trusts
 * what the storage write returns, not what check() saw.
 */
#include "server/core/account_service.h"

#include <algorithm>

#include "server/core/credentials.h"
#include "server/core/reset_page.h"
#include "server/core/reset_tokens.h"

namespace server {
namespace {

// A missing field reads the same as an empty one, so each caller's own validation has to turn the
// empty string away.
std::string field(const std::map<std::string, std::string>& fields, const std::string& name) {
  const auto found = fields.find(name);
  return found == fields.end() ? std::string() : found->second;
}

HttpReply text(int status, std::string_view body) { return {status, std::string(body)}; }

}  // namespace

// Exactly three ASCII digits: "417" passes, "41", "4170" and "41a" do not.
bool isServiceCode(std::string_view code) {
  return code.size() == 3 && std::all_of(code.begin(), code.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The limiters read the settings_ member because the parameter has already been moved from.
// Members initialise in declaration order, so settings_ must stay declared ahead of both.
AccountService::AccountService(Storage& storage, AccountServiceSettings settings, LogSink log, MailSink mail)
    : storage_(storage),
      settings_(std::move(settings)),
      log_(std::move(log)),
      mail_(std::move(mail)),
      requests_(settings_.requestsPerAddress, settings_.requestWindow),
      resetMails_(settings_.resetMailsPerAccount, settings_.requestWindow) {}

AccountService::Checked AccountService::check(const HttpRequest& request, const std::string& address,
                                              Clock::time_point now) {
  const bool creating = request.path == "/createAccount.php";
  const bool page = request.path == kResetPath;
  // An unknown path or a wrong method is answered before the limiter is asked, so it neither uses
  // up the address's allowance nor reaches the log.
  if (!creating && !page && request.path != "/pwdResetEmail.php") return text(404, "Not found");
  const bool methodFits =
      page ? request.method == "GET" || request.method == "POST" : request.method == (creating ? "POST" : "GET");
  if (!methodFits) return text(405, kRequestRefused);
  if (!requests_.allows(address, now)) {
    log(address, std::nullopt, "refused: too many requests");
    return text(429, kTooManyRequests);
  }
  // Only admitted requests are counted; one refused with 429 adds nothing to the tally.
  requests_.record(address, now);
  requests_.prune(now);
  resetMails_.prune(now);
  Checked answer = creating ? checkCreation(request) : page ? resetPage(request) : passwordReset(request, address, now);
  // The handlers leave the address blank. It is filled in here so that create() and setPassword()
  // can log the outcome later, as work still waiting for its hash logs nothing now.
  if (auto* account = std::get_if<AccountToCreate>(&answer)) account->address = address;
  if (auto* password = std::get_if<PasswordToSet>(&answer)) password->address = address;
  // A page's text holds the reset token: only its status is logged.
  if (const auto* reply = std::get_if<HttpReply>(&answer))
    log(address, std::nullopt,
        request.path.substr(1) + " answered " + std::to_string(reply->status) +
            (reply->contentType == kHtml ? std::string() : ", " + reply->body));
  return answer;
}

void AccountService::log(const std::string& address, std::optional<AccountId> account, std::string_view outcome) const {
  if (log_) log_(logLine({std::nullopt, address, account, "account", outcome}));
}

AccountService::Checked AccountService::checkCreation(const HttpRequest& request) {
  // Checked first, so a request with the wrong code learns nothing about addresses or accounts.
  // The refusals further down answer 200 and carry the outcome in the body.
  if (field(request.form, "cond") != settings_.serviceCode) return text(403, kRequestRefused);
  const std::optional<std::string> email = normalisedEmail(field(request.form, "username"));
  if (!email) return text(200, kBadAddress);
  const std::string passwordBase64 = field(request.form, "pwd");
  const std::optional<std::string> password = base64Decode(passwordBase64);
  if (!password || !isAcceptablePassword(*password)) return text(200, kBadPassword);

  // Spares the slow hash when the account already exists, but reserves nothing: create() has the
  // final say.
  if (storage_.findAccount(*email)) return text(200, kAccountExists);
  // The login will send the digest of this very Base64 text; only its slow hash is kept.
  return AccountToCreate{*email, md5Hex(passwordBase64), {}};
}

HttpReply AccountService::create(const AccountToCreate& account, const std::string& passwordHash) {
  // Another request for the same address may have won while the hash was made.
  if (!storage_.createAccount(account.email, passwordHash)) {
    log(account.address, std::nullopt, "refused: exists");
    return text(200, kAccountExists);
  }
  // Looked up again only to put the new id in the log; the reply is the same if nothing is found.
  const std::optional<Account> made = storage_.findAccount(account.email);
  log(account.address, made ? std::optional(made->id) : std::nullopt, "created");
  return text(200, kAccountCreated);
}

HttpReply AccountService::passwordReset(const HttpRequest& request, const std::string& address,
                                        Clock::time_point now) {
  const std::optional<std::string> email = normalisedEmail(field(request.query, "username"));
  if (!email) return text(400, kBadAddress);
  // Without a way to send the link, say so rather than claim a mail is coming.
  if (!mail_ || settings_.publicAddress.empty()) return text(503, kResetUnavailable);

  // Every acceptable address gets this same answer at once: whether a mail goes out is for the
  // inbox alone to know.
  const HttpReply answer = text(200, kResetRequested);
  const std::optional<Account> account = storage_.findAccount(*email);
  if (!account) {
    log(address, std::nullopt, "password reset asked for an address without an account");
    return answer;
  }
  // This limit counts per account, whichever address asks, on top of the per-address limit in
  // check().
  if (!resetMails_.allows(*email, now)) {
    log(address, account->id, "password reset not mailed: too many");
    return answer;
  }
  resetMails_.record(*email, now);
  const std::string token = newResetToken();
  const std::int64_t sentAt = settings_.unixTime();
  // Storage gets only the token's hash, while the token itself travels in the link. It is stored
  // before the mail goes out, so the link already works on arrival.
  storage_.storeResetToken(account->id, resetTokenHash(token), sentAt + settings_.resetLinkLifetime.count(), sentAt);
  // substr(1) drops the path's leading slash, so publicAddress has to end with one.
  const std::string link = settings_.publicAddress + std::string(kResetPath.substr(1)) + "?token=" + token;
  // Rounds down to whole minutes: a lifetime of 90 seconds is given as 1.
  const auto minutes = std::chrono::duration_cast<std::chrono::minutes>(settings_.resetLinkLifetime).count();
  mail_(resetMail(settings_.mailFrom, *email, link, static_cast<long>(minutes), static_cast<std::time_t>(sentAt)));
  log(address, account->id, "password reset mailed");
  return answer;
}

AccountService::Checked AccountService::resetPage(const HttpRequest& request) {
  const bool posted = request.method == "POST";
  // The mailed link carries the token in its query, the submitted form in its body.
  const std::string token = field(posted ? request.form : request.query, "token");
  if (!isResetToken(token)) return resetLinkInvalid();
  const std::string tokenHash = resetTokenHash(token);
  // Looks the token up without spending it, so opening the page or mistyping a password leaves the
  // link usable. Malformed and unknown tokens get the same reply.
  if (!storage_.resetTokenAccount(tokenHash, settings_.unixTime())) return resetLinkInvalid();
  if (!posted) return resetForm(token);

  const std::string password = field(request.form, "password");
  if (password != field(request.form, "again")) return resetForm(token, kPasswordsDiffer);
  if (!isAcceptablePassword(password)) return resetForm(token, kPasswordRules);
  // What the game will send at login, made from the password as typed.
  return PasswordToSet{tokenHash, passwordDigest(password), {}};
}

HttpReply AccountService::setPassword(const PasswordToSet& password, const std::string& passwordHash) {
  // The token is spent here, once: a second use, or one that expired while the hash was made, fails.
  if (!storage_.resetPassword(password.tokenHash, settings_.unixTime(), passwordHash)) {
    log(password.address, std::nullopt, "new password refused: the reset link is spent");
    return resetLinkInvalid();
  }
  log(password.address, std::nullopt, "password set from a reset link");
  return resetDone();
}

}  // namespace server
