/*
 * Sends the password change message through a logged-in session and checks both the answer's text
 * and the stored hash. Set-up makes one account and logs session 1 in, and the tests build on that
 * session. Digests travel in a fixed order, the new one first and the current one second.
 */
#include <gtest/gtest.h>

#include "server_fixture.h"

namespace server_test {
namespace {

std::string digestOf(const std::string& password) { return engine::md5Hex(engine::base64Encode(password)); }

class PasswordChange : public ServerFixture {
 protected:
  void SetUp() override {
    makeAccount("ana@example.com", "secret12");
    logIn(1, "ana@example.com", "secret12");
  }

  std::string change(const std::string& newDigest, const std::string& currentDigest) {
    return only<protocol::StatusPasswordChange>(send(1, protocol::MsgChangePassword{newDigest, currentDigest}))
        .value()
        .message;
  }

  bool logsInWith(const std::string& password) {
    // Verifies against the stored hash itself, so no login message is sent and session 1 is left
    // as it was.
    return hasher.verify(storage.findAccount("ana@example.com").value().passwordHash, digestOf(password));
  }
};

TEST_F(PasswordChange, TakesEffectOnlyWithTheRightCurrentPassword) {
  const struct {
    const char* what;
    std::string newDigest, currentDigest;
    std::string_view answer;
  } refusals[] = {
      {"wrong current password", digestOf("fresh123"), digestOf("secret13"), kWrongCurrentPassword},
      {"new digest malformed", "fresh123", digestOf("secret12"), kPasswordUnchanged},
      {"current digest malformed", digestOf("fresh123"), "", kPasswordUnchanged},
  };
  for (const auto& c : refusals) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(change(c.newDigest, c.currentDigest), c.answer);
  }
  EXPECT_TRUE(logsInWith("secret12"));

  EXPECT_EQ(change(digestOf("fresh123"), digestOf("secret12")), kPasswordChanged);
  EXPECT_TRUE(logsInWith("fresh123"));
  EXPECT_FALSE(logsInWith("secret12"));
}

TEST_F(PasswordChange, WrongCurrentPasswordsCountAsFailedLogins) {
  // Five wrong guesses, guess0 to guess4, get the ordinary answer; the sixth request is turned
  // away although its current password is right.
  for (int i = 0; i < 5; ++i) EXPECT_EQ(change(digestOf("fresh123"), digestOf("guess" + std::to_string(i))), kWrongCurrentPassword);
  EXPECT_EQ(change(digestOf("fresh123"), digestOf("secret12")), kTooManyLogins);
}

}  // namespace
}  // namespace server_test
