/*
 * Sends password mails through a real Mailer, either to a small relay on this machine or into a
 * folder. The relay runs on its own thread, serves one connection and records what it is told.
 * Closing a Mailer finishes its queue, so the tests let it go out of scope before they look at the
 * transcript, the log or the files. The certificates decide the outcome: the mail goes out only if
 * the relay's certificate can be verified with the CA file given to the Mailer.
 */
#include "server/net/mailer.h"

#include <gtest/gtest.h>

#include <asio.hpp>
#include <asio/ssl.hpp>
#include <mutex>
#include <optional>
#include <thread>

#include "support/temp_folder.h"
#include "support/test_certificates.h"

namespace {

using namespace server;
using testing_support::TestCertificates;

// Just enough of an SMTP relay for one mail: over TLS from the first byte (smtps), or in plain text
// offering no STARTTLS, to see that nothing is ever sent that way.
class FakeRelay {
 public:
  // With certificates the relay speaks TLS, without them plain text. The address is bound and
  // listening before the thread starts, so url() is valid and a client can connect as soon as the
  // constructor returns.
  explicit FakeRelay(std::optional<TestCertificates> certificates) : certificates_(std::move(certificates)) {
    if (certificates_) {
      tls_.use_certificate_chain_file(certificates_->certificateFile);
      tls_.use_private_key_file(certificates_->keyFile, asio::ssl::context::pem);
    }
    acceptor_.open(asio::ip::tcp::v4());
    // Port 0 lets the system pick a free port, which url() then reads back from the acceptor.
    acceptor_.bind({asio::ip::make_address("127.0.0.1"), 0});
    acceptor_.listen();
    thread_ = std::thread([this] { certificates_ ? serveTls() : servePlain(); });
  }
  // Waits for the one conversation to end. The thread blocks in accept until somebody connects, so
  // a relay that is created must also be contacted.
  ~FakeRelay() { thread_.join(); }

  std::string url() const {
    return std::string(certificates_ ? "smtps" : "smtp") + "://127.0.0.1:" +
           std::to_string(acceptor_.local_endpoint().port());
  }
  // Every command and the mail's text as the relay got them.
  std::string transcript() {
    // The relay's thread may still be adding to the text, so it is copied under the lock.
    std::lock_guard lock(mutex_);
    return transcript_;
  }

 private:
  void serveTls() {
    asio::ssl::stream<asio::ip::tcp::socket> peer(io_, tls_);
    asio::error_code error;
    acceptor_.accept(peer.next_layer(), error);
    // The handshake is the server's half. If the client rejects the certificate, it fails and no
    // SMTP is spoken, which leaves the transcript empty.
    if (!error) peer.handshake(asio::ssl::stream_base::server, error);
    if (!error) converse(peer);
  }
  void servePlain() {
    asio::ip::tcp::socket peer(io_);
    asio::error_code error;
    acceptor_.accept(peer, error);
    if (!error) converse(peer);
  }

  template <class Stream>
  void converse(Stream& peer) {
    asio::error_code error;
    asio::streambuf incoming;
    // Writes into the error the loop tests, so a failed reply ends the conversation.
    const auto say = [&](const std::string& line) { asio::write(peer, asio::buffer(line + "\r\n"), error); };
    say("220 relay.test ESMTP");
    while (!error) {
      const std::size_t n = asio::read_until(peer, incoming, "\r\n", error);
      if (error) return;
      // read_until may take in more than one line. Only the n bytes up to and including the line
      // end are copied and consumed, and the rest stays for the next read.
      std::string line(asio::buffers_begin(incoming.data()), asio::buffers_begin(incoming.data()) + n);
      incoming.consume(n);
      record(line);
      if (line.starts_with("EHLO")) {
        // A single line without extensions: on the plain relay, this is what tells the client that
        // there is no STARTTLS.
        say("250 relay.test");
      } else if (line.starts_with("MAIL FROM") || line.starts_with("RCPT TO")) {
        say("250 OK");
      } else if (line.starts_with("DATA")) {
        say("354 go ahead");
        // In SMTP, a line holding only a dot ends the mail, so the text is read up to there and
        // not line by line as commands.
        const std::size_t end = asio::read_until(peer, incoming, "\r\n.\r\n", error);
        if (error) return;
        record(std::string(asio::buffers_begin(incoming.data()), asio::buffers_begin(incoming.data()) + end));
        incoming.consume(end);
        say("250 queued");
      } else if (line.starts_with("QUIT")) {
        say("221 bye");
        return;
      } else {
        say("502 not here");
      }
    }
  }
  void record(const std::string& text) {
    std::lock_guard lock(mutex_);
    transcript_ += text;
  }

  std::optional<TestCertificates> certificates_;
  asio::io_context io_;
  asio::ssl::context tls_{asio::ssl::context::tls_server};
  asio::ip::tcp::acceptor acceptor_{io_};
  std::mutex mutex_;
  std::string transcript_;
  // Started last in the constructor, when the members it uses are ready.
  std::thread thread_;
};

struct Sent {
  std::string transcript;
  std::vector<std::string> log;
};

// Sends one mail through a Mailer trusting `trusted` and waits until it is done with it.
Sent sendThrough(FakeRelay& relay, const std::string& trusted) {
  // Declared outside the block because the Mailer's callback refers to it until the Mailer is
  // gone.
  std::vector<std::string> log;
  {
    MailSettings settings;
    settings.smtpUrl = relay.url();
    settings.smtpCaFile = trusted;
    Mailer mailer(settings, [&log](std::string_view line) { log.emplace_back(line); });
    mailer.send(resetMail("dominoes@example.org", "ana@example.com", "https://a.example.org/resetPassword?token=ab", 60,
                          1'800'000'000));
  }  // the mailer sends what is queued before it goes
  return {relay.transcript(), log};
}

TEST(Mailer, HandsTheMailToTheRelayOverTls) {
  testing_support::TempFolder folder;
  const TestCertificates certificates(folder.path(), "relay");
  FakeRelay relay(certificates);
  // The Mailer is given the CA file made with the relay's own certificate, so verification
  // succeeds.
  const Sent sent = sendThrough(relay, certificates.caFile);
  EXPECT_NE(sent.transcript.find("MAIL FROM:<dominoes@example.org>"), std::string::npos) << sent.transcript;
  EXPECT_NE(sent.transcript.find("RCPT TO:<ana@example.com>"), std::string::npos);
  EXPECT_NE(sent.transcript.find("Subject: Your Dominoes password\r\n"), std::string::npos);
  EXPECT_NE(sent.transcript.find("https://a.example.org/resetPassword?token=ab\r\n"), std::string::npos);
  // One mail leaves one line in the log, here and also when it is refused.
  ASSERT_EQ(sent.log.size(), 1u);
  EXPECT_NE(sent.log[0].find("handed to the relay"), std::string::npos);
}

TEST(Mailer, NeverSendsToARelayItCannotVerifyOrInPlainText) {
  testing_support::TempFolder folder;
  const TestCertificates trusted(folder.path(), "trusted");
  // This relay speaks TLS, but its certificates were made apart from the ones the Mailer trusts.
  FakeRelay stranger(TestCertificates(folder.path(), "stranger"));
  FakeRelay plain(std::nullopt);
  for (FakeRelay* relay : {&stranger, &plain}) {
    SCOPED_TRACE(relay->url());
    const Sent sent = sendThrough(*relay, trusted.caFile);
    // The sender's address is the first thing SMTP would give away, so the Mailer must stop before
    // that command, not merely before the text.
    EXPECT_EQ(sent.transcript.find("MAIL FROM"), std::string::npos) << sent.transcript;
    // The link in the mail holds the reset token, which anyone reading along could use.
    EXPECT_EQ(sent.transcript.find("token"), std::string::npos);
    ASSERT_EQ(sent.log.size(), 1u);
    EXPECT_NE(sent.log[0].find("not sent"), std::string::npos) << sent.log[0];
  }
}

TEST(Mailer, PutsEachMailWholeInTheOutbox) {
  testing_support::TempFolder folder;
  MailSettings settings;
  // With a folder set and no relay, the mails become files.
  settings.outbox = (folder.path() / "outbox").string();
  {
    Mailer mailer(settings, {});
    for (const char* to : {"a@example.com", "b@example.com"})
      mailer.send(resetMail("dominoes@example.org", to, "https://a.example.org/resetPassword?token=ab", 60, 0));
  }
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(settings.outbox)) files.push_back(entry.path());
  // Two mails must give two files. The ending is checked as well, so a partly written file left
  // under another ending would fail.
  ASSERT_EQ(files.size(), 2u);
  for (const auto& file : files) EXPECT_EQ(file.extension(), ".eml") << file;
}

}  // namespace
