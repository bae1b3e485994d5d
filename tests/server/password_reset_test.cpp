/*
 * Runs the password reset pages in-process: a request goes in through the HTTP handler, the mail
 * is caught in a list, and its token is pulled out and fed back as a link or a form. Whether a
 * password took effect is then checked by a game login through the fixture's own session handling,
 * which works because both sides share one storage and one hasher. Time moves when a test changes
 * the clock value, so expiry is checked to the second without waiting.
 */
#include <gtest/gtest.h>

#include <regex>

#include "server/core/reset_tokens.h"
#include "server_fixture.h"

namespace server_test {
namespace {

using namespace std::chrono_literals;

// The account service with reset mail on, its mails kept, and a wall clock the test turns.
class PasswordReset : public ServerFixture {
 protected:
  PasswordReset() : resets(storage, resetSettings(), {}, [this](Mail mail) { mails.push_back(std::move(mail)); }) {}

  AccountServiceSettings resetSettings() {
    AccountServiceSettings settings = settingsWithCode();
    settings.publicAddress = "https://accounts.example.org/";
    settings.mailFrom = "dominoes@example.org";
    settings.resetLinkLifetime = 30min;
    // Read through the fixture at each call, so adding to unixNow ages the links already mailed.
    settings.unixTime = [this] { return unixNow; };
    return settings;
  }

  // Each from an address of its own, clear of the per-address limit.
  HttpReply request(const HttpRequest& r) { return handled(resets, hasher, r, "10.7.0." + std::to_string(++client), now); }
  HttpReply askReset(const std::string& email) { return request({"GET", "/pwdResetEmail.php", {{"username", email}}, {}}); }
  HttpReply openLink(const std::string& token) { return request({"GET", "/resetPassword", {{"token", token}}, {}}); }
  HttpReply setNew(const std::string& token, const std::string& password, const std::string& again) {
    return request({"POST", "/resetPassword", {}, {{"token", token}, {"password", password}, {"again", again}}});
  }
  // The token in the last mail's link.
  std::string mailedToken() {
    std::smatch found;
    // The dots are escaped and the line end is part of the pattern, so a link broken across lines
    // or followed by other text gives an empty token.
    const std::regex link(R"(https://accounts\.example\.org/resetPassword\?token=([0-9a-f]+)\r\n)");
    if (mails.empty() || !std::regex_search(mails.back().message, found, link)) return "";
    return found[1];
  }
  // Takes a session id not yet in use, since it connects first; the tests count up from 1. A login
  // counts when the OK message is addressed to that very session.
  bool logsIn(SessionId id, const std::string& email, const std::string& password) {
    connect(id);
    const Outcome outcome = send(id, loginFor(email, password));
    return std::any_of(outcome.sends.begin(), outcome.sends.end(), [&](const Outgoing& out) {
      return out.to == id && std::holds_alternative<protocol::StatusLoginOk>(out.message);
    });
  }

  // Raised before use, so the first request comes from 10.7.0.1.
  int client = 0;
  std::int64_t unixNow = 1'800'000'000;
  std::vector<Mail> mails;
  // Declared last so that the clock value and the mail list, which its callbacks reach through the
  // fixture, are built before it and outlive it.
  AccountService resets;
};

TEST_F(PasswordReset, TheMailedLinkSetsAPasswordTheGameThenLogsInWithOnce) {
  makeAccount("ana@example.com", "secret12");
  // Asked in mixed case, yet the mail must go to the address in lower case, as the account was
  // made.
  const HttpReply asked = askReset("Ana@Example.com");
  EXPECT_EQ(asked.status, 200);
  EXPECT_EQ(asked.body, kResetRequested);
  ASSERT_EQ(mails.size(), 1u);
  EXPECT_EQ(mails[0].to, "ana@example.com");
  EXPECT_EQ(mails[0].from, "dominoes@example.org");
  EXPECT_NE(mails[0].message.find("To: <ana@example.com>\r\n"), std::string::npos);
  EXPECT_NE(mails[0].message.find("within 30 minutes"), std::string::npos);
  const std::string token = mailedToken();
  ASSERT_TRUE(isResetToken(token)) << mails[0].message;
  // Only the token's hash is kept.
  EXPECT_FALSE(storage.resetTokenAccount(token, unixNow));
  EXPECT_TRUE(storage.resetTokenAccount(resetTokenHash(token), unixNow));

  const HttpReply form = openLink(token);
  EXPECT_EQ(form.status, 200);
  EXPECT_EQ(form.contentType, kHtml);
  EXPECT_NE(form.body.find("value=\"" + token + "\""), std::string::npos);
  EXPECT_NE(form.body.find("method=\"post\""), std::string::npos);

  // The account's own password rules, and the two fields must agree; the link still works after these.
  const struct {
    // The first row holds two fields that differ; the others repeat one password in both, so the
    // password rules alone can refuse them: five characters, a space inside, and twenty-six
    // letters with no digit.
    const char* password;
    const char* again;
    std::string_view problem;
  } refused[] = {{"newpass99", "newpass98", kPasswordsDiffer},
                 {"abc12", "abc12", kPasswordRules},
                 {"new pass9", "new pass9", kPasswordRules},
                 {"abcdefghijklmnopqrstuvwxyz", "abcdefghijklmnopqrstuvwxyz", kPasswordRules}};
  for (const auto& r : refused) {
    SCOPED_TRACE(r.password);
    const HttpReply reply = setNew(token, r.password, r.again);
    EXPECT_EQ(reply.status, 400);
    EXPECT_NE(reply.body.find(std::string(r.problem)), std::string::npos);
  }

  const HttpReply done = setNew(token, "newPass99", "newPass99");
  EXPECT_EQ(done.status, 200);
  EXPECT_NE(done.body.find("Password set"), std::string::npos);
  EXPECT_TRUE(logsIn(1, "ana@example.com", "newPass99"));
  EXPECT_FALSE(logsIn(2, "ana@example.com", "secret12"));

  // Used once, the link is gone, for the page and for another new password.
  EXPECT_EQ(openLink(token).status, 410);
  // A well-formed password is sent, so the refusal can come from the used link alone; the login
  // after it shows that nothing was changed.
  EXPECT_EQ(setNew(token, "other777", "other777").status, 410);
  EXPECT_TRUE(logsIn(3, "ana@example.com", "newPass99"));
}

TEST_F(PasswordReset, EveryAcceptableAddressGetsTheSameAnswerAndOnlyAnAccountAMail) {
  makeAccount("ana@example.com", "secret12");
  const HttpReply known = askReset("ana@example.com");
  const HttpReply unknown = askReset("nobody@example.com");
  EXPECT_EQ(known.status, unknown.status);
  EXPECT_EQ(known.body, unknown.body);
  EXPECT_EQ(mails.size(), 1u);
  // A few mails an hour at most reach one inbox, with the same answer all the while.
  for (int i = 0; i < 5; ++i) EXPECT_EQ(askReset("ana@example.com").body, known.body);
  // Six requests were made for this account, one above and five in the loop, and three of them
  // were mailed.
  EXPECT_EQ(mails.size(), 3u);
  // An address the service would never accept is told so.
  EXPECT_EQ(askReset("a b@example.com").status, 400);
  EXPECT_EQ(askReset("").status, 400);
  for (const Mail& mail : mails) EXPECT_EQ(mail.to, "ana@example.com");
  // The token looked for is the one in the last mail.
  for (const std::string& line : logLines) EXPECT_EQ(line.find(mailedToken()), std::string::npos) << line;
}

TEST_F(PasswordReset, AnExpiredReplacedOrMadeUpLinkIsRefused) {
  makeAccount("ana@example.com", "secret12");
  askReset("ana@example.com");
  const std::string first = mailedToken();
  askReset("ana@example.com");
  const std::string second = mailedToken();
  ASSERT_NE(first, second);
  EXPECT_EQ(openLink(first).status, 410) << "a newer link replaces the older";
  EXPECT_EQ(setNew(first, "newPass99", "newPass99").status, 410);
  // Sixty-four zeros have a token's length and digits but were never mailed; the others are one
  // character short, made of a letter outside hex, and empty. All get the same 410 as a link that
  // was replaced.
  for (const std::string& madeUp : {std::string(64, '0'), second.substr(1), std::string(64, 'g'), std::string()})
    EXPECT_EQ(openLink(madeUp).status, 410) << madeUp;

  // The lifetime is 30 minutes, 1800 seconds, and the clock has stood still since the mail. At
  // 1799 seconds the page still opens; at 1800 it is gone, so the end itself is already too late.
  unixNow += 30 * 60 - 1;
  EXPECT_EQ(openLink(second).status, 200);
  unixNow += 1;
  EXPECT_EQ(openLink(second).status, 410);
  EXPECT_EQ(setNew(second, "newPass99", "newPass99").status, 410);
  EXPECT_TRUE(logsIn(1, "ana@example.com", "secret12"));
}

}  // namespace
}  // namespace server_test
