/*
 * Follows a login from the first message to the end of its session. The server does not check a
 * password itself while receiving: receive returns an Outcome holding a check to be done, and
 * settled takes that through the hasher to the final answer. Tests that need the moment in between
 * call receive directly, while the others use send and look at the answer. Time is the fixture's
 * now, moved by hand, so limits and deadlines are reached without waiting. Attempts are counted by
 * address and by account, which is why many tests give their sessions addresses of their own.
 */
#include <gtest/gtest.h>

#include "server_fixture.h"

namespace server_test {
namespace {

using namespace std::chrono_literals;

class Login : public ServerFixture {
 protected:
  // The account is made with capitals in its address, while the tests log in with other spellings
  // of it.
  void SetUp() override { makeAccount("Ana@Example.com", "secret12"); }
};

TEST_F(Login, AcceptsTheAccountsPasswordWhateverTheAddressCase) {
  connect(1);
  const Outcome outcome = send(1, loginFor("ana@EXAMPLE.com", "secret12"));
  const auto ok = only<protocol::StatusLoginOk>(outcome);
  ASSERT_TRUE(ok);
  EXPECT_EQ(ok->highestRank, 1);
  EXPECT_TRUE(outcome.closes.empty());
}

// One login to be refused, with the exact text the client must get.
struct RefusalCase {
  const char* what;
  protocol::MsgLogin message;
  std::string_view text;
};

TEST_F(Login, RefusesWithAFatalErrorAndClosesTheSession) {
  // An unknown address and a malformed field get the same text as a wrong password, so the answer
  // does not tell which accounts exist. Only an old client is told something else.
  const RefusalCase cases[] = {
      {"wrong password", loginFor("ana@example.com", "secret13"), kWrongLogin},
      {"unknown address", loginFor("bob@example.com", "secret12"), kWrongLogin},
      {"address not Base64", {"not base64!", loginFor("ana@example.com", "secret12").passwordDigest, "1.0.1"}, kWrongLogin},
      {"digest malformed", {engine::base64Encode("ana@example.com"), "secret12", "1.0.1"}, kWrongLogin},
      {"old client", loginFor("ana@example.com", "secret12", "1.0.0"), kOldVersion},
  };
  SessionId id = 10;
  for (const RefusalCase& c : cases) {
    SCOPED_TRACE(c.what);
    ++id;
    connect(id, "10.0.0." + std::to_string(id));
    const Outcome outcome = send(id, c.message);
    const auto fatal = only<protocol::StatusFatalError>(outcome);
    ASSERT_TRUE(fatal);
    EXPECT_EQ(fatal->message, c.text);
    EXPECT_TRUE(closes(outcome, id));
    // Whatever the session sends after its refusal is not acted on.
    EXPECT_TRUE(send(id, protocol::MsgCharsRequest{}).sends.empty());
  }
}

TEST_F(Login, LimitsGuessesPerAccountAndAddressWithoutLockingTheOwnerOut) {
  // Five wrong passwords for one account from one address stop that address guessing that account...
  for (SessionId id = 1; id <= 5; ++id) {
    connect(id, "10.1.0.1");
    // These five must still be answered as wrong passwords, which places the limit exactly between
    // the fifth and the sixth try.
    EXPECT_EQ(only<protocol::StatusFatalError>(send(id, loginFor("ana@example.com", "wrong1"))).value().message, kWrongLogin);
  }
  connect(6, "10.1.0.1");
  // The password is right this time, yet the login is refused: the count is looked at before the
  // password matters.
  EXPECT_EQ(only<protocol::StatusFatalError>(send(6, loginFor("ana@example.com", "secret12"))).value().message, kTooManyLogins);

  // ...but the owner, from an address that has not failed, is answered at once.
  connect(7, "10.1.0.2");
  // The limit holds for account and address together. Counting by account alone would let a
  // stranger's guesses keep the owner out.
  EXPECT_TRUE(only<protocol::StatusLoginOk>(send(7, loginFor("ana@example.com", "secret12"))));

  // One address trying many accounts is held to a looser count of its own, whatever the accounts.
  makeAccount("cy@example.com", "secret99");
  // Each of the twenty logins names another account, so no pair of account and address gets beyond
  // one miss. Only a count kept for the address alone can refuse the twenty-first, whose password
  // is right.
  for (SessionId id = 20; id < 40; ++id) {
    connect(id, "10.2.0.1");
    send(id, loginFor("nobody" + std::to_string(id) + "@example.com", "whatever1"));
  }
  connect(40, "10.2.0.1");
  EXPECT_EQ(only<protocol::StatusFatalError>(send(40, loginFor("cy@example.com", "secret99"))).value().message, kTooManyLogins);

  // Once the window has passed, the address may try again.
  server.disconnect(7);
  // Session 7 has to leave first, as a second login to its account would also send it a notice and
  // so add a message to the outcome checked below.
  now += 11min;
  connect(41, "10.1.0.1");
  EXPECT_TRUE(only<protocol::StatusLoginOk>(send(41, loginFor("ana@example.com", "secret12"))));
}

TEST_F(Login, CountsAttemptsWhenTheyStartNotWhenTheirCheckEnds) {
  // Guesses sent together, before any check has finished, are held to the same five.
  std::vector<Outcome> started;
  for (SessionId id = 1; id <= 40; ++id) {
    connect(id, "10.4.0." + std::to_string(1 + (id - 1) / 4));  // at most four from one address at once
    // Calls receive and leaves the checks unsettled, so all forty are open at the same time.
    started.push_back(server.receive(id, loginFor("ana@example.com", "wrong1"), now));
  }
  const auto checks = std::count_if(started.begin(), started.end(), [](const Outcome& o) { return !o.checks.empty(); });
  EXPECT_EQ(checks, 40);  // ten addresses, four each: every pair is within its five

  // From one address, only four checks may be in flight, and the pair's count stops the fifth and on.
  std::size_t checked = 0, refused = 0;
  for (SessionId id = 100; id < 140; ++id) {
    connect(id, "10.5.0.1");
    // No check is settled in this loop either, so the places taken by the first four are not given
    // back.
    const Outcome outcome = server.receive(id, loginFor("ana@example.com", "wrong1"), now);
    checked += outcome.checks.size();
    if (const auto fatal = only<protocol::StatusFatalError>(outcome)) {
      EXPECT_EQ(fatal->message, kTooManyLogins);
      ++refused;
    }
  }
  EXPECT_EQ(checked, 4u);
  // With the 4 checks, the 36 refusals account for all 40 sessions: none is left without an answer
  // or a check.
  EXPECT_EQ(refused, 36u);
}

TEST_F(Login, WaitingForTheHashingQueueIsNotCountedAgainstTheLogin) {
  connect(1);
  const Outcome pending = server.receive(1, loginFor("ana@example.com", "secret12"), now);
  ASSERT_EQ(pending.checks.size(), 1u);
  now += 60s;  // far past the login deadline, the check still queued
  // A session without a check under way is ended after as little as 20 seconds in a later test.
  // This one waits for the server, not the server for it.
  EXPECT_FALSE(closes(server.expire(now), 1));
  const Outcome answered = settled(server, hasher, pending, now);
  EXPECT_TRUE(only<protocol::StatusLoginOk>(answered));
}

TEST_F(Login, ACheckTheQueueCouldNotTakeTurnsTheLoginAwayAsServerFullAndCostsNoAttempt) {
  // Six drops are one more than the five attempts a pair has, and more than the four checks an
  // address may have open. The login after them succeeds only if a drop gives back both.
  for (SessionId id = 1; id <= 6; ++id) {
    connect(id, "10.6.0.1");
    ASSERT_EQ(server.receive(id, loginFor("ana@example.com", "secret12"), now).checks.size(), 1u) << id;
    const Outcome dropped = server.passwordCheckDropped(id);
    EXPECT_TRUE(only<protocol::StatusServerFull>(dropped));
    EXPECT_TRUE(closes(dropped, id));
  }
  connect(7, "10.6.0.1");
  EXPECT_TRUE(only<protocol::StatusLoginOk>(send(7, loginFor("ana@example.com", "secret12"))));
}

TEST_F(Login, AClientThatLeavesDuringItsCheckFreesItsPlaceButKeepsItsMiss) {
  for (SessionId id = 1; id <= 4; ++id) {
    connect(id, "10.7.0.1");
    // The check is started but never settled, so it is the disconnect that has to free its place.
    server.receive(id, loginFor("ana@example.com", "wrong1"), now);
    server.disconnect(id);
  }
  connect(5, "10.7.0.1");
  // Four places were taken and left. Had they stayed taken, this fifth login could not start its
  // check.
  EXPECT_EQ(server.receive(5, loginFor("ana@example.com", "wrong1"), now).checks.size(), 1u);
  server.disconnect(5);
  connect(6, "10.7.0.1");
  // Five attempts now stand against the pair although no check ever finished, so even the right
  // password is refused. Otherwise, leaving early would give a client unlimited guesses.
  EXPECT_EQ(only<protocol::StatusFatalError>(send(6, loginFor("ana@example.com", "secret12"))).value().message,
            kTooManyLogins);
}

TEST_F(Login, ANewLoginEndsTheAccountsEarlierSession) {
  logIn(1, "ana@example.com", "secret12");
  connect(2);
  const Outcome outcome = send(2, loginFor("ana@example.com", "secret12"));
  // Exactly two messages, in this order: the notice to the old session, then the answer to the new
  // one.
  ASSERT_EQ(outcome.sends.size(), 2u);
  const auto* notice = std::get_if<protocol::StatusServerNotice>(&outcome.sends[0].message);
  ASSERT_TRUE(notice);
  EXPECT_EQ(outcome.sends[0].to, 1u);
  EXPECT_EQ(notice->kind, 2);
  EXPECT_TRUE(closes(outcome, 1));
  EXPECT_FALSE(closes(outcome, 2));
  EXPECT_TRUE(std::holds_alternative<protocol::StatusLoginOk>(outcome.sends[1].message));
  // The replaced session is already out of the count, before any disconnect has been reported for
  // it.
  EXPECT_EQ(server.sessionCount(), 1u);
}

TEST_F(Login, RequestsSentWhileThePasswordIsCheckedWaitForTheAnswer) {
  const struct {
    const char* password;
    std::size_t requests;
    bool answered;
  } cases[] = {{"secret12", 2, true}, {"wrong12", 2, false}, {"secret12", 17, false}};
  SessionId id = 40;
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.password) + " with " + std::to_string(c.requests) + " requests");
    // The three cases share one address and account, but make only three attempts, which stays
    // within the five.
    connect(++id, "10.3.0.1");
    Outcome pending = server.receive(id, loginFor("ana@example.com", c.password), now);
    ASSERT_EQ(pending.checks.size(), 1u);
    EXPECT_TRUE(pending.sends.empty());
    Outcome later;
    for (std::size_t i = 0; i < c.requests; ++i) later.append(server.receive(id, protocol::MsgCharsRequest{}, now));
    const Outcome outcome = settled(server, hasher, std::move(pending), now);
    const auto slotLists = std::count_if(outcome.sends.begin(), outcome.sends.end(), [](const Outgoing& out) {
      return std::holds_alternative<protocol::StatusCharSlots>(out.message);
    });
    // Each held request gets its own list, so two requests give two lists and not one shared
    // answer.
    EXPECT_EQ(slotLists, c.answered ? static_cast<long>(c.requests) : 0);
    if (c.answered) {
      // The client must learn that it is logged in before it sees the answers to what it asked
      // meanwhile.
      EXPECT_TRUE(std::holds_alternative<protocol::StatusLoginOk>(outcome.sends.front().message));
    }
    // Takes the session away so that the next case does not find the account still logged in.
    server.disconnect(id);
  }
}

TEST_F(Login, ARequestBeforeTheLoginEndsTheSession) {
  connect(1);
  const Outcome outcome = send(1, protocol::MsgCharsRequest{});
  EXPECT_TRUE(only<protocol::StatusFatalError>(outcome));
  EXPECT_TRUE(closes(outcome, 1));
}

TEST_F(Login, NeverLogsThePasswordItsDigestOrItsHash) {
  logIn(1, "ana@example.com", "secret12");
  connect(2);
  send(2, loginFor("ana@example.com", "wrong1"));
  // Built by the same helper as the login message, so this is exactly the digest the client sent.
  const std::string digest = loginFor("ana@example.com", "secret12").passwordDigest;
  for (const std::string& line : logLines) {
    EXPECT_EQ(line.find("secret12"), std::string::npos) << line;
    EXPECT_EQ(line.find(digest), std::string::npos) << line;
    // Encoded Argon2 hashes begin with this text, so it finds a logged hash whatever its salt.
    EXPECT_EQ(line.find("$argon2"), std::string::npos) << line;
  }
}

TEST_F(Login, AnswersRequestsNotServedYetSoTheClientIsNotLeftWaiting) {
  logIn(1, "ana@example.com", "secret12");
  const auto reply = only<protocol::StatusReply>(send(1, protocol::MsgFriendListRequest{}));
  ASSERT_TRUE(reply);
  EXPECT_EQ(reply->message, kNoCharacterChosen) << "friends are a character's, and none is chosen yet";
  // A keep-alive is the exception: it gets no answer at all.
  EXPECT_TRUE(send(1, protocol::MsgKeepAlive{}).sends.empty());
}

class LoginWithRoomForTwo : public ServerFixture {
 protected:
  LoginWithRoomForTwo()
      : ServerFixture([] {
          // The settings are built by a function called on the spot, because the base class needs
          // them before this constructor's body runs.
          ServerSettings settings;
          settings.maxSessions = 2;
          return settings;
        }()) {}
};

TEST_F(LoginWithRoomForTwo, TurnsAwayTheThirdConnection) {
  EXPECT_TRUE(connect(1).sends.empty());
  EXPECT_TRUE(connect(2).sends.empty());
  const Outcome third = connect(3);
  EXPECT_TRUE(only<protocol::StatusServerFull>(third));
  EXPECT_TRUE(closes(third, 3));
  // A place is freed by the disconnect, so the next connection is let in where the third was not.
  server.disconnect(1);
  EXPECT_TRUE(connect(4).sends.empty());
}

TEST_F(Login, EndsSessionsThatMissTheirLoginOrFallSilent) {
  connect(1);  // never logs in
  logIn(2, "ana@example.com", "secret12");
  // Twenty seconds is past the login deadline, which applies only to session 1. Session 2 has
  // logged in and is held to the longer limit on silence.
  now += 20s;
  Outcome outcome = server.expire(now);
  EXPECT_TRUE(closes(outcome, 1));
  EXPECT_FALSE(closes(outcome, 2));

  // The keep-alive every 120 seconds holds the session open; silence past the limit ends it.
  now += 120s;
  // Restarts the count of silence for session 2: the next check comes 120 seconds after this
  // message and passes, the last one 260 seconds after it and ends the session.
  send(2, protocol::MsgKeepAlive{});
  now += 120s;
  EXPECT_TRUE(server.expire(now).closes.empty());
  now += 140s;
  outcome = server.expire(now);
  EXPECT_TRUE(closes(outcome, 2));
  EXPECT_EQ(server.sessionCount(), 0u);
}

}  // namespace
}  // namespace server_test
