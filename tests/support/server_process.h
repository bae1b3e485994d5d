#pragma once
// The real game server for end-to-end and socket tests: the dominoes-server binary started on free
// ports of 127.0.0.1, with a database, a certificate authority and a server certificate of its own
// in a temporary folder, and its mail going to outbox(). A test reaches it as the game does, over
// TLS, trusting caFile(). Every line the server logs is kept, so a test can also check what it wrote.
//
//   testing_support::ServerProcess server;
//   TlsTestClient game(server.gamePort(), server.caFile());   // or a game World pointed at it
//
// restart() stops the server and starts it again on the same ports and database; the log starts anew.

#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <sys/types.h>
#include <thread>

#include "support/temp_folder.h"
#include "support/test_certificates.h"

namespace testing_support {

class ServerProcess {
 public:
  static constexpr const char* kServiceCode = "417";

  // The limit on open files the server starts under (it raises soft to hard itself).
  struct FileLimit {
    unsigned long soft, hard;
  };

  // extraConfig: further "key = value" lines of the server's config file (limits, say). Throws
  // std::runtime_error when the server does not start listening within a generous deadline.
  explicit ServerProcess(std::string extraConfig = "", std::optional<FileLimit> fileLimit = std::nullopt);
  ~ServerProcess();
  ServerProcess(const ServerProcess&) = delete;
  ServerProcess& operator=(const ServerProcess&) = delete;

  void restart();

  std::uint16_t gamePort() const { return gamePort_; }
  std::uint16_t httpPort() const { return httpPort_; }
  // The account service's base address, as the game's web host setting spells it.
  std::string webHost() const { return "https://127.0.0.1:" + std::to_string(httpPort_) + "/"; }
  const std::string& caFile() const { return certificates_.caFile; }
  std::filesystem::path folder() const { return folder_.path(); }
  // Where the development mail goes, one .eml file a message.
  std::filesystem::path outbox() const { return folder_.path() / "outbox"; }
  pid_t pid() const { return pid_; }
  std::string log();
  // How many lines of the log hold the text.
  std::size_t logLinesWith(const std::string& text);
  // Waits until the log holds the text; false when it does not within a few seconds. A line about a
  // request may arrive after the answer to it.
  bool logShows(const std::string& text);

 private:
  void start();
  void stop();
  void writeConfig();
  void readLog(int pipe);

  TempFolder folder_;
  TestCertificates certificates_{folder_.path()};
  std::string extraConfig_;
  std::optional<FileLimit> fileLimit_;
  std::uint16_t gamePort_ = 0, httpPort_ = 0;
  pid_t pid_ = -1;
  std::thread reader_;
  std::mutex mutex_;
  std::condition_variable logGrew_;
  std::string log_;
};

}  // namespace testing_support
