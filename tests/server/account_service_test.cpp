#include <gtest/gtest.h>

#include "server_fixture.h"

namespace server_test {
namespace {

using namespace std::chrono_literals;

// The game takes a reply's fourth character "A" as success, and only that.
bool gameSeesSuccess(const HttpReply& reply) { return reply.body.size() >= 4 && reply.body[3] == 'A'; }

class AccountCreation : public ServerFixture {
 protected:
  HttpReply post(const HttpRequest& request, const std::string& address = "10.9.9.9") {
    return handle(request, address);
  }
};

TEST_F(AccountCreation, MakesAnAccountThatTheGameCanLogInTo) {
  const HttpReply reply = post(createAccountRequest("Ana.B_1@example.com", "abcDEF123"));
  EXPECT_EQ(reply.status, 200);
  EXPECT_TRUE(gameSeesSuccess(reply));
  connect(1);
  EXPECT_TRUE(only<protocol::StatusLoginOk>(send(1, loginFor("ana.b_1@example.com", "abcDEF123"))));
}

TEST_F(AccountCreation, RefusalsNeverLookLikeSuccess) {
  post(createAccountRequest("taken@example.com", "secret12"));
  HttpRequest badBase64 = createAccountRequest("x@example.com", "secret12");
  badBase64.form["pwd"] = "c2VjcmV0MTI";  // padding missing
  HttpRequest noFields{"POST", "/createAccount.php", {}, {{"cond", kServiceCode}}};
  HttpRequest asGet = createAccountRequest("y@example.com", "secret12");
  asGet.method = "GET";
  const struct {
    const char* what;
    HttpRequest request;
    std::string_view body;
  } cases[] = {
      {"taken, whatever the case", createAccountRequest("TAKEN@example.com", "secret12"), kAccountExists},
      {"wrong service code", createAccountRequest("a@example.com", "secret12", "999"), kRequestRefused},
      {"no service code", createAccountRequest("a@example.com", "secret12", ""), kRequestRefused},
      {"plus sign in address", createAccountRequest("a+b@example.com", "secret12"), kBadAddress},
      {"space in address", createAccountRequest("a b@example.com", "secret12"), kBadAddress},
      {"five characters", createAccountRequest("a@example.com", "abc12"), kBadPassword},
      {"twenty-six characters", createAccountRequest("a@example.com", std::string(26, 'a')), kBadPassword},
      {"space in password", createAccountRequest("a@example.com", "secret 12"), kBadPassword},
      {"password not Base64", badBase64, kBadPassword},
      {"no fields", noFields, kBadAddress},
      {"GET", asGet, kRequestRefused},
  };
  int client = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const HttpReply reply = post(c.request, "10.8.0." + std::to_string(++client));
    EXPECT_EQ(reply.body, c.body);
    EXPECT_FALSE(gameSeesSuccess(reply));
  }
  for (const std::string_view text : {kAccountExists, kBadAddress, kBadPassword, kRequestRefused, kTooManyRequests})
    EXPECT_FALSE(gameSeesSuccess({200, std::string(text)})) << text;
  EXPECT_FALSE(storage.findAccount("a@example.com"));
  // Exactly 6 and exactly 25 letters and digits pass.
  EXPECT_TRUE(gameSeesSuccess(post(createAccountRequest("six@example.com", "abc123"))));
  EXPECT_TRUE(gameSeesSuccess(post(createAccountRequest("max@example.com", std::string(25, '7')))));
}

// One cap for both doors: the longest address an account can be made for is one the login carries.
TEST_F(AccountCreation, TheLongestAddressItTakesCanLogIn) {
  const std::string domain = "@example.com";
  const std::string longest = std::string(protocol::kLongestLoginAddress - domain.size(), 'a') + domain;
  ASSERT_EQ(longest.size(), 192u);
  EXPECT_TRUE(gameSeesSuccess(post(createAccountRequest(longest, "secret12"))));
  connect(1);
  EXPECT_NO_THROW(protocol::encode(loginFor(longest, "secret12")));
  EXPECT_TRUE(only<protocol::StatusLoginOk>(send(1, loginFor(longest, "secret12"))));

  for (const std::size_t length : {193u, 254u}) {
    const std::string tooLong = std::string(length - domain.size(), 'b') + domain;
    EXPECT_EQ(post(createAccountRequest(tooLong, "secret12"), "10.9.8." + std::to_string(length)).body, kBadAddress);
    EXPECT_FALSE(storage.findAccount(tooLong)) << length;
  }
}

TEST_F(AccountCreation, LimitsRequestsPerAddress) {
  for (int i = 0; i < 10; ++i) post(createAccountRequest("u" + std::to_string(i) + "@example.com", "secret12"));
  const HttpReply refused = post(createAccountRequest("late@example.com", "secret12"));
  EXPECT_EQ(refused.status, 429);
  EXPECT_FALSE(storage.findAccount("late@example.com"));
  EXPECT_TRUE(gameSeesSuccess(handle(createAccountRequest("late@example.com", "secret12"), "10.9.9.8")));
  now += 61min;
  EXPECT_TRUE(gameSeesSuccess(post(createAccountRequest("later@example.com", "secret12"))));
}

TEST_F(AccountCreation, PasswordResetSaysItIsNotAvailableRatherThanPretend) {
  const HttpReply reply = handle({"GET", "/pwdResetEmail.php", {{"username", "ana@example.com"}}, {}}, "10.1.1.1");
  EXPECT_EQ(reply.status, 503);
  EXPECT_EQ(handle({"GET", "/pwdResetEmail.php", {{"username", "a b"}}, {}}, "10.1.1.1").status, 400);
  EXPECT_EQ(handle({"GET", "/other.php", {}, {}}, "10.1.1.1").status, 404);
}

}  // namespace
}  // namespace server_test
