#pragma once
// The real game server, started as its own process on free loopback ports with a database and
// settings in a temporary folder, and stopped when the test ends. Its accounts and characters are made
// through its own doors: the account service over HTTP and the game port's messages.

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <optional>
#include <regex>
#include <iterator>
#include <string>
#include <thread>

#include "engine/encoding.h"
#include "protocol/client_messages.h"
#include "protocol/message_stream.h"
#include "support/temp_folder.h"

namespace testing_support {

// A blocking loopback connection whose reads give up after a few seconds, so a silent server fails
// the test instead of hanging it.
class LoopbackSocket {
 public:
  explicit LoopbackSocket(int port) : fd_(::socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const timeval timeout{10, 0};
    ::setsockopt(fd_, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
    connected_ = ::connect(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
  }
  ~LoopbackSocket() { ::close(fd_); }
  LoopbackSocket(const LoopbackSocket&) = delete;
  LoopbackSocket& operator=(const LoopbackSocket&) = delete;

  bool connected() const { return connected_; }
  void write(const void* bytes, std::size_t size) { (void)::send(fd_, bytes, size, MSG_NOSIGNAL); }
  // Whatever arrives next; empty when the peer closed or stayed silent.
  std::string readSome() {
    char buffer[4096];
    const ssize_t n = ::recv(fd_, buffer, sizeof buffer, 0);
    return n > 0 ? std::string(buffer, static_cast<std::size_t>(n)) : std::string();
  }

 private:
  int fd_;
  bool connected_ = false;
};

class GameServerProcess {
 public:
  static constexpr const char* kServiceCode = "417";

  explicit GameServerProcess(const std::string& binary) {
    const std::string config = (folder_.path() / "server.conf").string();
    std::ofstream(config) << "bind_address = 127.0.0.1\nservice_code = " << kServiceCode
                          << "\ndb = " << (folder_.path() / "server.db").string() << "\n";
    const std::string logPath = (folder_.path() / "server.log").string();
    pid_ = ::fork();
    if (pid_ == 0) {
      // Its log goes to a file, so that it never waits for a reader.
      std::FILE* log = std::fopen(logPath.c_str(), "w");
      if (log) ::dup2(fileno(log), STDERR_FILENO);
      ::execl(binary.c_str(), binary.c_str(), "--config", config.c_str(), "--port", "0", "--http-port", "0",
              static_cast<char*>(nullptr));
      ::_exit(127);
    }
    // The server names its ports once it listens.
    const std::regex ports(R"(game connections on port (\d+), account service on port (\d+))");
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (pid_ > 0 && gamePort_ == 0 && std::chrono::steady_clock::now() < deadline) {
      std::ifstream log(logPath);
      const std::string text((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
      std::smatch found;
      if (std::regex_search(text, found, ports)) {
        gamePort_ = std::stoi(found[1]);
        httpPort_ = std::stoi(found[2]);
      } else {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
      }
    }
  }

  ~GameServerProcess() {
    if (pid_ > 0) {
      ::kill(pid_, SIGTERM);
      int status = 0;
      ::waitpid(pid_, &status, 0);
    }
  }
  GameServerProcess(const GameServerProcess&) = delete;
  GameServerProcess& operator=(const GameServerProcess&) = delete;

  bool running() const { return gamePort_ > 0; }
  int gamePort() const { return gamePort_; }

  // Creates the account through the account service, as the game's form does.
  bool createAccount(const std::string& email, const std::string& password) {
    LoopbackSocket socket(httpPort_);
    const std::string body = "username=" + engine::urlEncode(email) +
                             "&pwd=" + engine::urlEncode(engine::base64Encode(password)) + "&cond=" + kServiceCode;
    const std::string request = "POST /createAccount.php HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n"
                                "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: " +
                                std::to_string(body.size()) + "\r\n\r\n" + body;
    socket.write(request.data(), request.size());
    std::string reply;
    for (std::string more = socket.readSome(); !more.empty(); more = socket.readSome()) reply += more;
    return reply.find("created") != std::string::npos;
  }

  // Logs in on the game port and makes a character in the first slot; true once the server stored it.
  bool createCharacter(const std::string& email, const std::string& password, const std::string& name, int nation) {
    LoopbackSocket socket(gamePort_);
    const protocol::MsgLogin login{engine::base64Encode(email), engine::md5Hex(engine::base64Encode(password)),
                                   "1.0.1"};
    sendMessage(socket, login);
    protocol::MsgCreateChar create{"slot1", name, static_cast<std::uint8_t>(nation)};
    sendMessage(socket, create);
    protocol::ServerMessageStream stream;
    for (int pieces = 0; pieces < 20; ++pieces) {
      const std::string bytes = socket.readSome();
      if (bytes.empty()) return false;
      stream.feed(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
      while (const auto message = stream.next())
        if (std::holds_alternative<protocol::StatusCharStored>(*message)) return true;
    }
    return false;
  }

 private:
  static void sendMessage(LoopbackSocket& socket, const protocol::ClientMessage& message) {
    const protocol::Bytes bytes = protocol::encode(message);
    socket.write(bytes.data(), bytes.size());
  }

  TempFolder folder_;
  pid_t pid_ = -1;
  int gamePort_ = 0;
  int httpPort_ = 0;
};

}  // namespace testing_support
