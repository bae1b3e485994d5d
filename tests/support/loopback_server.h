#pragma once
// A one-connection TCP server on the loopback interface, for tests of the game's network code: it
// accepts one client, keeps what the client sends and sends or closes when the test says so.

#include <cstdint>
#include <mutex>
#include <span>
#include <thread>
#include <vector>

#include <asio.hpp>

namespace testing_support {

class LoopbackServer {
 public:
  // With echo on, every byte received is sent straight back.
  explicit LoopbackServer(bool echo = false) : echo_(echo) {
    acceptor_.open(asio::ip::tcp::v4());
    acceptor_.bind({asio::ip::make_address("127.0.0.1"), 0});
    acceptor_.listen();
    thread_ = std::thread([this] { serve(); });
  }
  ~LoopbackServer() {
    // A thread blocked in accept() is not woken by closing the acceptor, but it is by a connection.
    asio::error_code ignored;
    asio::ip::tcp::socket waker(io_);
    waker.connect(acceptor_.local_endpoint(), ignored);
    waker.close(ignored);  // and, if it was the one accepted, its end lets the reading loop finish
    acceptor_.close(ignored);
    disconnect();
    thread_.join();
  }

  int port() const { return acceptor_.local_endpoint().port(); }
  bool accepted() {
    std::lock_guard lock(mutex_);
    return accepted_;
  }
  std::vector<std::uint8_t> received() {
    std::lock_guard lock(mutex_);
    return received_;
  }
  void send(std::span<const std::uint8_t> bytes) {
    asio::error_code ignored;
    asio::write(peer_, asio::buffer(bytes.data(), bytes.size()), ignored);
  }
  void disconnect() {
    asio::error_code ignored;
    peer_.shutdown(asio::ip::tcp::socket::shutdown_both, ignored);
  }

  // A port on which nothing listens, for refused connections.
  static int closedPort() {
    asio::io_context io;
    asio::ip::tcp::acceptor probe(io, {asio::ip::make_address("127.0.0.1"), 0});
    return probe.local_endpoint().port();
  }

 private:
  void serve() {
    asio::error_code error;
    acceptor_.accept(peer_, error);
    if (error) return;
    {
      std::lock_guard lock(mutex_);
      accepted_ = true;
    }
    std::uint8_t chunk[4096];
    for (;;) {
      const std::size_t n = peer_.read_some(asio::buffer(chunk), error);
      if (error) return;
      {
        std::lock_guard lock(mutex_);
        received_.insert(received_.end(), chunk, chunk + n);
      }
      if (echo_) asio::write(peer_, asio::buffer(chunk, n), error);
    }
  }

  const bool echo_;
  asio::io_context io_;
  asio::ip::tcp::acceptor acceptor_{io_};
  asio::ip::tcp::socket peer_{io_};
  std::mutex mutex_;
  bool accepted_ = false;
  std::vector<std::uint8_t> received_;
  std::thread thread_;
};

}  // namespace testing_support
