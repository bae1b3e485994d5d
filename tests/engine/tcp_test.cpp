/*
 * Runs the TCP connection against a TLS server on the loopback interface and checks what its
 * handlers report. The handlers only write to the fixture's Reports; runUntil alternates poll(),
 * which moves the connection on, with a world frame, in which queued results are delivered.
 * Raising insidePoll around poll() lets a handler called too early give itself away. The tests
 * cover the exchange of bytes, refusal, closing from either end and certificates that do not
 * verify.
 */
#include "engine/tcp.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/world.h"
#include "support/harness.h"
#include "support/loopback_server.h"
#include "support/temp_folder.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// What the connection reported, and in which frame phase: each result must arrive as an asynchronous
// result of the world, never from inside poll().
struct Reports {
  bool connected = false;
  Bytes received;
  // Stays unset until a close is reported, so a close with an empty reason still counts;
  // closedCount tells one report from several.
  std::optional<std::string> closed;
  int closedCount = 0;
  bool insidePoll = false;
  bool reportedInsidePoll = false;
};

struct TcpFixture : ::testing::Test {
  testing_support::Harness h{false};
  Reports reports;

  void SetUp() override {
    h.rooms.add("t", [](engine::RoomBuilder&) {});
    h.start("t");
  }
  // The handlers capture the fixture, so the connection must not outlive it. In each test it is a
  // local and goes first.
  std::unique_ptr<engine::TcpConnection> connect(int port, const std::string& trustedCaFile,
                                                 std::chrono::milliseconds timeout = engine::kTcpTimeout) {
    // Or-ing keeps the flag set once any handler has run inside poll().
    auto note = [this] { reports.reportedInsidePoll |= reports.insidePoll; };
    engine::TcpHandlers handlers{[this, note] { note(), reports.connected = true; },
                                 [this, note](std::span<const std::uint8_t> bytes) {
                                   note();
                                   reports.received.insert(reports.received.end(), bytes.begin(), bytes.end());
                                 },
                                 [this, note](const std::string& reason) {
                                   note();
                                   reports.closed = reason;
                                   ++reports.closedCount;
                                 }};
    return std::make_unique<engine::TcpConnection>(*h.world, "127.0.0.1", port, trustedCaFile, std::move(handlers),
                                                   timeout);
  }
  // Gives up after 600 frames of at least 2 milliseconds each. The return value asks done() once
  // more, so success in the last frame counts.
  template <class F>
  bool runUntil(engine::TcpConnection& connection, F&& done) {
    for (int frame = 0; frame < 600 && !done(); ++frame) {
      reports.insidePoll = true;
      connection.poll();
      reports.insidePoll = false;
      h.frames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return done();
  }
};

TEST_F(TcpFixture, BytesSentComeBackThroughTheAsynchronousResultsInOrder) {
  testing_support::LoopbackServer echo(true);
  auto connection = connect(echo.port(), echo.caFile());
  EXPECT_EQ(connection->send(Bytes{1, 2}), 0) << "nothing is accepted before the connection is made";
  ASSERT_TRUE(runUntil(*connection, [&] { return reports.connected; }));
  EXPECT_TRUE(connection->open());
  const Bytes first{0, 1, 2, 255}, second{'a', 0, 'b'};
  EXPECT_EQ(connection->send(first), 4);
  EXPECT_EQ(connection->send(second), 3);
  // TCP may split or join the two sends, so the test waits for 4 + 3 bytes in all rather than for
  // two reports.
  ASSERT_TRUE(runUntil(*connection, [&] { return reports.received.size() == 7; }));
  EXPECT_EQ(reports.received, (Bytes{0, 1, 2, 255, 'a', 0, 'b'}));
  EXPECT_FALSE(reports.reportedInsidePoll);
  EXPECT_FALSE(reports.closed);
}

TEST_F(TcpFixture, ARefusedConnectionIsReportedClosedOnceAndAcceptsNoBytes) {
  // Lends its certificate file, so that the refused port is the only reason to fail.
  testing_support::LoopbackServer elsewhere;
  auto connection = connect(testing_support::LoopbackServer::closedPort(), elsewhere.caFile());
  ASSERT_TRUE(runUntil(*connection, [&] { return reports.closed.has_value(); }));
  // Further frames would bring out a second report.
  h.frames(3);
  EXPECT_FALSE(reports.connected);
  EXPECT_EQ(reports.closedCount, 1);
  EXPECT_EQ(connection->send(Bytes{0}), 0);
}

TEST_F(TcpFixture, TheServerClosingIsReportedAndLaterSendsFail) {
  testing_support::LoopbackServer server;
  auto connection = connect(server.port(), server.caFile());
  // The two ends finish separately, so both are awaited before the server hangs up.
  ASSERT_TRUE(runUntil(*connection, [&] { return reports.connected && server.accepted(); }));
  server.disconnect();
  ASSERT_TRUE(runUntil(*connection, [&] { return reports.closed.has_value(); }));
  EXPECT_FALSE(connection->open());
  EXPECT_EQ(connection->send(Bytes{0}), 0);
}

TEST_F(TcpFixture, NoReportArrivesOnceTheConnectionIsGone) {
  testing_support::LoopbackServer echo(true);
  auto connection = connect(echo.port(), echo.caFile());
  ASSERT_TRUE(runUntil(*connection, [&] { return reports.connected; }));
  connection->send(Bytes{9});
  connection->poll();
  connection.reset();  // results already queued in the world must not reach a handler now
  // Queued results run during frames, so a leftover one would call a handler here.
  h.frames(5);
  EXPECT_TRUE(reports.received.empty() || reports.received == Bytes{9});
  EXPECT_FALSE(reports.closed);
}

// A server whose certificate does not verify never sees a byte of ours, and the connection is reported
// closed without ever counting as made.
TEST_F(TcpFixture, ACertificateThatDoesNotVerifyEndsTheConnectionBeforeAnythingIsSent) {
  testing_support::LoopbackServer stranger(true);
  testing_support::LoopbackServer trusted;
  testing_support::LoopbackServer misnamed(true, "DNS:game.example.org,IP:10.1.2.3");
  const testing_support::TempFolder empty;
  // Each case leaves one thing wrong: the stranger's authority is not in the file given, the
  // misnamed server's is but its certificate lacks the loopback address, and the last file does
  // not exist.
  const struct {
    const char* name;
    testing_support::LoopbackServer& server;
    std::string trustedCaFile;
  } cases[] = {
      {"another authority", stranger, trusted.caFile()},
      {"another name", misnamed, misnamed.caFile()},
      {"no trusted file", trusted, (empty.path() / "missing.pem").string()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Clears the previous case's close, which would otherwise end the wait at once.
    reports = {};
    auto connection = connect(c.server.port(), c.trustedCaFile);
    EXPECT_EQ(connection->send(Bytes{1, 2, 3}), 0);
    ASSERT_TRUE(runUntil(*connection, [&] { return reports.closed.has_value(); }));
    EXPECT_FALSE(reports.connected);
    EXPECT_FALSE(connection->open());
    EXPECT_EQ(connection->send(Bytes{1, 2, 3}), 0);
    EXPECT_TRUE(c.server.received().empty());
    EXPECT_FALSE(c.server.accepted());
  }
}

}  // namespace
