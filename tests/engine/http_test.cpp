/*
 * Exercises the HTTP client over real TLS connections on the loopback interface. An EchoResponder
 * thread answers one request by sending that request back as the body, and the outcome reaches the
 * Listener placed in the room through the world. The tests therefore read both the reply and what
 * was sent from the Listener's list. Replies arrive only while the client is polled and the
 * world's frames are run, which the wait loops do by turns.
 */
#include "engine/http.h"

#include <gtest/gtest.h>

#include <asio.hpp>
#include <asio/ssl.hpp>
#include <string>
#include <thread>

#include "engine/world.h"
#include "support/harness.h"
#include "support/loopback_server.h"
#include "support/test_certificates.h"

namespace {

// Answers one HTTPS request with the request itself as the body, so a test sees what was sent. Its
// certificate comes from an authority of its own, made for the names given.
class EchoResponder {
 public:
  // Port 0 lets the system pick a free port, which url() reads back from the acceptor. The socket
  // listens before the thread starts, so a client may connect as soon as the constructor returns.
  explicit EchoResponder(int status, const std::string& names = testing_support::TestCertificates::kLoopbackNames)
      : status_(status), certificates_(folder_.path(), "echo", names) {
    tls_.use_certificate_chain_file(certificates_.certificateFile);
    tls_.use_private_key_file(certificates_.keyFile, asio::ssl::context::pem);
    acceptor_.open(asio::ip::tcp::v4());
    acceptor_.bind({asio::ip::make_address("127.0.0.1"), 0});
    acceptor_.listen();
    thread_ = std::thread([this] { serve(); });
  }
  // The thread uses the members, and destroying a std::thread that is still joinable ends the
  // program, so it is joined here. If serve() already took its client, the extra connection is not
  // accepted and the join waits only for serve() to finish.
  ~EchoResponder() {
    // Wakes an accept still waiting, for a test whose client never came.
    asio::error_code ignored;
    asio::ip::tcp::socket waker(io_);
    waker.connect(acceptor_.local_endpoint(), ignored);
    waker.close(ignored);
    thread_.join();
  }
  std::string url(const std::string& path) const {
    return "https://127.0.0.1:" + std::to_string(acceptor_.local_endpoint().port()) + path;
  }
  const std::string& caFile() const { return certificates_.caFile; }

 private:
  void serve() {
    asio::ssl::stream<asio::ip::tcp::socket> peer(io_, tls_);
    asio::error_code error;
    acceptor_.accept(peer.next_layer(), error);
    if (!error) peer.handshake(asio::ssl::stream_base::server, error);
    if (error) return;
    std::string request;
    char chunk[1024];
    while (!complete(request)) {
      const std::size_t n = peer.read_some(asio::buffer(chunk), error);
      if (error) return;
      request.append(chunk, n);
    }
    const std::string reply = "HTTP/1.1 " + std::to_string(status_) + " X\r\nContent-Length: " +
                              std::to_string(request.size()) + "\r\nConnection: close\r\n\r\n" + request;
    asio::write(peer, asio::buffer(reply), error);
    peer.shutdown(error);
  }
  // A request is whole at the blank line if its head has no Content-Length, otherwise once that
  // many body bytes follow. With the blank line found at 34 and a length of 5, that takes 34 + 4 +
  // 5 = 43 bytes. std::stoul stops at the first character after the digits, so the rest of the
  // text may stay in the substring.
  static bool complete(const std::string& request) {
    const std::size_t headEnd = request.find("\r\n\r\n");
    if (headEnd == std::string::npos) return false;
    const std::size_t length = request.find("Content-Length: ");
    if (length == std::string::npos || length > headEnd) return true;
    return request.size() >= headEnd + 4 + std::stoul(request.substr(length + 16));
  }

  const int status_;
  // Members are initialised in this order: certificates_ takes its path from folder_, and
  // acceptor_ needs io_, so neither pair may be swapped.
  testing_support::TempFolder folder_;
  testing_support::TestCertificates certificates_;
  asio::ssl::context tls_{asio::ssl::context::tls_server};
  asio::io_context io_;
  asio::ip::tcp::acceptor acceptor_{io_};
  std::thread thread_;
};

struct Reply {
  int request = 0, status = 0;
  std::string body;
};

struct Listener : engine::Instance {
  std::vector<Reply> replies;
  void httpReply(int request, int status, const std::string& body) override {
    replies.push_back({request, status, body});
  }
};

struct HttpFixture : ::testing::Test {
  testing_support::Harness h{false};
  Listener* listener = nullptr;
  void SetUp() override {
    h.rooms.add("t", [this](engine::RoomBuilder& b) { listener = &b.place<Listener>(0, 0); });
    h.start("t");
  }
  // Polls and runs frames by turns until count replies have come, giving up after 2000 frames of
  // at least a millisecond each; false means too few came.
  bool runUntilReplied(engine::HttpClient& http, std::size_t count) {
    for (int frame = 0; frame < 2000 && listener->replies.size() < count; ++frame) {
      http.poll();
      h.frames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return listener->replies.size() >= count;
  }
};

TEST_F(HttpFixture, AGetRepliesWithItsIdStatusAndBody) {
  EchoResponder responder(200);
  engine::HttpClient http(*h.world, responder.caFile());
  const int id = http.get(responder.url("/status?x=1"));
  ASSERT_TRUE(runUntilReplied(http, 1));
  EXPECT_EQ(listener->replies[0].request, id);
  EXPECT_EQ(listener->replies[0].status, 200);
  EXPECT_EQ(listener->replies[0].body.rfind("GET /status?x=1 HTTP/1.1\r\n", 0), 0u);
  EXPECT_EQ(http.pending(), 0);
}

TEST_F(HttpFixture, APostSendsItsFieldsFormEncodedInTheBodyAndKeepsTheServersStatus) {
  EchoResponder responder(403);
  engine::HttpClient http(*h.world, responder.caFile());
  http.post(responder.url("/account"), {{"email", "ann@example.com"}, {"name", "A & B=c"}});
  ASSERT_TRUE(runUntilReplied(http, 1));
  const Reply& reply = listener->replies[0];
  EXPECT_EQ(reply.status, 403);
  EXPECT_EQ(reply.body.rfind("POST /account HTTP/1.1\r\n", 0), 0u);
  EXPECT_NE(reply.body.find("application/x-www-form-urlencoded"), std::string::npos);
  // Inside a value the at sign, space, & and = are percent-encoded, so the bare & and = are
  // separators only; a space becomes %20, not a plus sign.
  EXPECT_TRUE(reply.body.ends_with("\r\n\r\nemail=ann%40example.com&name=A%20%26%20B%3Dc")) << reply.body;
}

TEST_F(HttpFixture, ARequestThatGetsNoReplyIsReportedFailed) {
  EchoResponder trusted(200);
  engine::HttpClient http(*h.world, trusted.caFile());
  http.get("https://127.0.0.1:" + std::to_string(testing_support::LoopbackServer::closedPort()) + "/");
  ASSERT_TRUE(runUntilReplied(http, 1));
  EXPECT_EQ(listener->replies[0].status, engine::kHttpFailed);
}

// A server the trusted authority did not certify, or certified for another name, gets no request: the
// reply is a failure with nothing in it. Plain HTTP is never spoken, whatever the address says.
TEST_F(HttpFixture, OnlyAVerifiedHttpsServerIsAsked) {
  EchoResponder trusted(200);
  EchoResponder stranger(200);
  EchoResponder misnamed(200, "DNS:accounts.example.org");
  engine::HttpClient http(*h.world, trusted.caFile());
  // This client accepts the misnamed server's authority, so only the name can make the request
  // fail; the stranger's case tests the authority instead.
  engine::HttpClient trustingMisnamed(*h.world, misnamed.caFile());
  http.get(stranger.url("/pwdResetEmail.php?username=a"));
  trustingMisnamed.get(misnamed.url("/pwdResetEmail.php?username=a"));
  std::string plain = trusted.url("/pwdResetEmail.php?username=a");
  // Turns https into http and keeps the port, so the address differs from an accepted one in its
  // scheme alone.
  plain.replace(0, 5, "http");
  http.get(plain);
  for (int frame = 0; frame < 2000 && listener->replies.size() < 3; ++frame) {
    http.poll();
    trustingMisnamed.poll();
    h.frames(1);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ASSERT_EQ(listener->replies.size(), 3u);
  for (const Reply& reply : listener->replies) {
    EXPECT_EQ(reply.status, engine::kHttpFailed) << reply.request;
    EXPECT_TRUE(reply.body.empty()) << reply.body;
  }
}

}  // namespace
