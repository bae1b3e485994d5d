/*
 * Checks log lines from their making to their use by the server. logLine turns an event into one
 * line of text, and the sink from timeStampedLines puts a time before it and writes it to a
 * stream, also when several threads call it at once. The last test runs real requests through the
 * server fixture and looks for the resulting lines in logLines, which hold no time stamp.
 */
#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <thread>
#include <vector>

#include "server_fixture.h"

namespace server_test {
namespace {

TEST(LogLine, WritesEveryFieldInOneOrderAndADashForWhatIsMissing) {
  struct Case {
    LogEvent event;
    std::string line;
  };
  const std::vector<Case> cases{
      {{7, "10.0.0.9", 4, "login", "accepted"}, "session=7 address=10.0.0.9 account=4 event=login outcome=accepted"},
      {{std::nullopt, "::1", std::nullopt, "account", "refused: too many requests"},
       "session=- address=::1 account=- event=account outcome=refused: too many requests"},
      {{3, {}, std::nullopt, "session", "ended: timed out"}, "session=3 address=- account=- event=session outcome=ended: timed out"},
      // Whatever reaches a value, an event stays one line.
      {{1, "a\nb", std::nullopt, "x\r", "one\ntwo\x7f"}, "session=1 address=a?b account=- event=x? outcome=one?two?"},
  };
  // Compares the whole text, so a change in the order, the names or the spacing of the fields
  // fails here.
  for (const Case& c : cases) EXPECT_EQ(logLine(c.event), c.line);
}

TEST(LogLine, StampsTimesInUtcIso8601WithMilliseconds) {
  using namespace std::chrono;
  const system_clock::time_point when = sys_days{year{2027} / 1 / 1} + hours(12) + minutes(44) + seconds(34) + milliseconds(123);
  EXPECT_EQ(isoTimeStamp(when), "2027-01-01T12:44:34.123Z");
  // A time on a full second still gets its three decimals, .000, which keeps the stamps equally
  // long.
  EXPECT_EQ(isoTimeStamp(sys_days{year{1999} / 12 / 31} + hours(23) + minutes(59) + seconds(59)), "1999-12-31T23:59:59.000Z");
}

TEST(LogLine, LinesFromManyThreadsComeOutWholeAndStamped) {
  std::ostringstream out;
  // One sink is shared by all four threads, so keeping their lines apart is up to the sink.
  const LogSink sink = timeStampedLines(out);
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t)
    threads.emplace_back([&sink, t] {
      for (int i = 0; i < 200; ++i) sink(logLine({static_cast<std::uint64_t>(t), "10.0.0.1", i, "login", "accepted"}));
    });
  // The stream is read only after the joins, when no thread can still be writing to it.
  for (std::thread& thread : threads) thread.join();

  // Matched against a whole line, so two lines run together, or one broken in the middle, would
  // not fit. One digit is enough for the session, which is 0 to 3, but the account runs from 0 to
  // 199.
  const std::regex line(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z session=\d address=10\.0\.0\.1 account=\d+ event=login outcome=accepted)");
  std::istringstream lines(out.str());
  int count = 0;
  for (std::string text; std::getline(lines, text); ++count) EXPECT_TRUE(std::regex_match(text, line)) << text;
  // Four threads with 200 lines each make 800. The pattern alone would not notice a line that is
  // missing altogether.
  EXPECT_EQ(count, 800);
}

class ServerLog : public ServerFixture {};

TEST_F(ServerLog, EachEventNamesItsSessionAddressAccountAndOutcome) {
  makeAccount("ana@example.com", "secret12");
  const AccountId ana = storage.findAccount("ana@example.com")->id;
  logIn(1, "ana@example.com", "secret12");
  connect(2, "10.0.0.7");
  // The password is wrong but the address is known, so the refusal is still expected to name the
  // account.
  send(2, loginFor("ana@example.com", "wrong123"));
  send(1, protocol::MsgCreateChar{"slot2", "Ann", 5, 1, 1, 1, 1, 1, 1, 1, 1});

  const std::string id = std::to_string(ana);
  // Each line is searched for on its own: further lines may stand between them, and their order is
  // not checked.
  for (const std::string& expected : std::vector<std::string>{
           "session=- address=10.0.0.1 account=" + id + " event=account outcome=created",
           "session=1 address=10.0.0.9 account=- event=connect outcome=accepted",
           "session=1 address=10.0.0.9 account=" + id + " event=login outcome=accepted",
           "session=2 address=10.0.0.7 account=" + id + " event=login outcome=refused: wrong address or password",
           "session=1 address=10.0.0.9 account=" + id + " event=character outcome=made in slot 2",
       })
    EXPECT_NE(std::find(logLines.begin(), logLines.end(), expected), logLines.end()) << expected;
}

}  // namespace
}  // namespace server_test
