#pragma once
// A TLS client connection over TCP that never holds up a frame. Its owner calls poll() once a frame;
// what the socket did since then reaches the owner's handlers among the world's asynchronous results,
// one result at a time: the connection made, bytes received, or the connection gone (with the reason).
// Writes are queued and go out in order; a write that cannot finish within the write time-out ends
// the connection. An idle connection is never ended: the server may stay silent for long stretches.
//
// The connection counts as made only once the TLS handshake is done and the server's certificate
// verifies: it must chain to the one trusted authority (a PEM file) and name the host connected to.
// Anything less ends the connection before a byte of ours is sent; there is no plain-text fallback.

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

class World;

inline constexpr std::chrono::milliseconds kTcpTimeout{3000};

struct TcpHandlers {
  std::function<void()> connected;
  std::function<void(std::span<const std::uint8_t>)> received;
  // Runs once, whether the connection was never made or was lost later.
  std::function<void(const std::string& reason)> closed;
};

class TcpConnection {
 public:
  // Starts connecting at once; the handlers run only from the world's asynchronous results and never
  // after the connection object is gone. The time-out covers the connection and its handshake.
  TcpConnection(World& world, const std::string& host, int port, const std::string& trustedCaFile,
                TcpHandlers handlers, std::chrono::milliseconds timeout = kTcpTimeout);
  ~TcpConnection();
  TcpConnection(const TcpConnection&) = delete;
  TcpConnection& operator=(const TcpConnection&) = delete;

  // Lets the socket make progress; never waits.
  void poll();
  // Queues the bytes; returns how many were accepted: all of them, or 0 once the connection is not
  // open (not yet made, failed or closed).
  int send(std::span<const std::uint8_t> bytes);
  bool open() const;
  void close();

 private:
  struct Session;
  std::shared_ptr<Session> session_;
};

}  // namespace engine
