#pragma once
// A one-connection TLS server on the loopback interface, for tests of the game's network code: it
// accepts one client, keeps what the client sends and sends or closes when the test says so. Its
// certificate comes from a throwaway authority of its own (caFile()), made for 127.0.0.1 unless the
// test names other names.
//
// The connection lives on the server's own thread; send() and disconnect() hand their work to it and
// wait until it is done, so the test's steps happen in the order written.

#include <cstdint>
#include <deque>
#include <future>
#include <mutex>
#include <span>
#include <thread>
#include <vector>

#include <asio.hpp>
#include <asio/ssl.hpp>

#include "support/temp_folder.h"
#include "support/test_certificates.h"

namespace testing_support {

class LoopbackServer {
 public:
  // With echo on, every byte received is sent straight back.
  explicit LoopbackServer(bool echo = false, const std::string& certifiedNames = TestCertificates::kLoopbackNames)
      : echo_(echo), certificates_(folder_.path(), "loopback", certifiedNames), tls_(serverContext(certificates_)) {
    acceptor_.open(asio::ip::tcp::v4());
    acceptor_.bind({asio::ip::make_address("127.0.0.1"), 0});
    acceptor_.listen();
    acceptor_.async_accept(peer_.next_layer(), [this](const asio::error_code& error) {
      if (error) return;
      peer_.async_handshake(asio::ssl::stream_base::server, [this](const asio::error_code& handshakeError) {
        if (handshakeError) return;
        {
          std::lock_guard lock(mutex_);
          accepted_ = true;
        }
        read();
      });
    });
    thread_ = std::thread([this] { io_.run(); });
  }
  ~LoopbackServer() {
    onThread([this] {
      asio::error_code ignored;
      acceptor_.close(ignored);
      peer_.next_layer().close(ignored);
    });
    work_.reset();
    io_.stop();
    thread_.join();
  }

  int port() const { return acceptor_.local_endpoint().port(); }
  const std::string& caFile() const { return certificates_.caFile; }
  bool accepted() {
    std::lock_guard lock(mutex_);
    return accepted_;
  }
  std::vector<std::uint8_t> received() {
    std::lock_guard lock(mutex_);
    return received_;
  }
  // Returns once the bytes are written (or the connection is gone).
  void send(std::span<const std::uint8_t> bytes) {
    std::promise<void> written;
    asio::post(io_, [this, data = std::vector<std::uint8_t>(bytes.begin(), bytes.end()), &written]() mutable {
      write(std::move(data), [&written] { written.set_value(); });
    });
    written.get_future().wait();
  }
  // Ends the connection without a TLS goodbye, as a crashed or cut-off server would.
  void disconnect() {
    onThread([this] {
      asio::error_code ignored;
      peer_.next_layer().shutdown(asio::ip::tcp::socket::shutdown_both, ignored);
    });
  }

  // A port on which nothing listens, for refused connections.
  static int closedPort() {
    asio::io_context io;
    asio::ip::tcp::acceptor probe(io, {asio::ip::make_address("127.0.0.1"), 0});
    return probe.local_endpoint().port();
  }

 private:
  // Ready before the stream is made: a stream takes its certificate from the context when it is made.
  static asio::ssl::context serverContext(const TestCertificates& certificates) {
    asio::ssl::context tls(asio::ssl::context::tls_server);
    tls.use_certificate_chain_file(certificates.certificateFile);
    tls.use_private_key_file(certificates.keyFile, asio::ssl::context::pem);
    return tls;
  }

  template <class F>
  void onThread(F work) {
    std::promise<void> done;
    asio::post(io_, [&] {
      work();
      done.set_value();
    });
    done.get_future().wait();
  }

  void read() {
    peer_.async_read_some(asio::buffer(chunk_), [this](const asio::error_code& error, std::size_t n) {
      if (error) return;
      {
        std::lock_guard lock(mutex_);
        received_.insert(received_.end(), chunk_.begin(), chunk_.begin() + static_cast<std::ptrdiff_t>(n));
      }
      if (echo_) write(std::vector<std::uint8_t>(chunk_.begin(), chunk_.begin() + static_cast<std::ptrdiff_t>(n)), [] {});
      read();
    });
  }

  // One write at a time, in order, on the server's thread.
  void write(std::vector<std::uint8_t> data, std::function<void()> done) {
    writes_.push_back({std::move(data), std::move(done)});
    if (writes_.size() == 1) writeNext();
  }
  void writeNext() {
    asio::async_write(peer_, asio::buffer(writes_.front().first), [this](const asio::error_code&, std::size_t) {
      writes_.front().second();
      writes_.pop_front();
      if (!writes_.empty()) writeNext();
    });
  }

  const bool echo_;
  TempFolder folder_;
  TestCertificates certificates_;
  asio::io_context io_;
  asio::executor_work_guard<asio::io_context::executor_type> work_ = asio::make_work_guard(io_);
  asio::ssl::context tls_;
  asio::ip::tcp::acceptor acceptor_{io_};
  asio::ssl::stream<asio::ip::tcp::socket> peer_{io_, tls_};
  std::array<std::uint8_t, 4096> chunk_{};
  std::deque<std::pair<std::vector<std::uint8_t>, std::function<void()>>> writes_;
  std::mutex mutex_;
  bool accepted_ = false;
  std::vector<std::uint8_t> received_;
  std::thread thread_;
};

}  // namespace testing_support
