/*
 * Runs the server binary as a child process and follows its log through a pipe on stderr. A reader
 * thread appends to log_ under mutex_ and signals logGrew_, and the waiting methods sleep on that
 * signal. start() returns only after the log names the listening ports; stop() ends the process
 * first and joins the reader afterwards.
 */
#include "support/server_process.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <regex>
#include <sstream>
#include <stdexcept>
#include <vector>

#include <asio.hpp>

extern char** environ;

namespace testing_support {
namespace {

// A loaded machine may take a while to start a process; a server that has not listened by then is broken.
constexpr auto kStartDeadline = std::chrono::seconds(30);
constexpr auto kStopDeadline = std::chrono::seconds(15);
const std::string kConfigOption = "--config";

// A port free at this moment. The server binds it a moment later; the reset links it mails must name
// its port before it starts.
std::uint16_t freePort() {
  // Port 0 lets the system choose, and the probe gives the port up again when it goes out of
  // scope.
  asio::io_context io;
  asio::ip::tcp::acceptor probe(io, {asio::ip::make_address("127.0.0.1"), 0});
  return probe.local_endpoint().port();
}

}  // namespace

ServerProcess::ServerProcess(std::string extraConfig, std::optional<FileLimit> fileLimit)
    : extraConfig_(std::move(extraConfig)), fileLimit_(fileLimit), gamePort_(freePort()), httpPort_(freePort()) {
  start();
}

ServerProcess::~ServerProcess() { stop(); }

void ServerProcess::restart() {
  // The old process must be gone before the new one takes the same ports and database.
  stop();
  start();
}

std::string ServerProcess::log() {
  std::lock_guard lock(mutex_);
  return log_;
}

std::size_t ServerProcess::logLinesWith(const std::string& text) {
  // Searches a copy, so the reader is not held up. A line counts once however often it contains
  // the text.
  std::istringstream lines(log());
  std::size_t count = 0;
  for (std::string line; std::getline(lines, line);) count += line.find(text) != std::string::npos;
  return count;
}

bool ServerProcess::logShows(const std::string& text) {
  std::unique_lock lock(mutex_);
  // Returns at once if the text is already there. Only output since the latest start counts, as
  // start() clears the log.
  return logGrew_.wait_for(lock, std::chrono::seconds(10), [&] { return log_.find(text) != std::string::npos; });
}

void ServerProcess::writeConfig() {
  std::ofstream config(folder_.path() / "server.conf");
  config << "bind_address = 127.0.0.1\n"
         << "port = " << gamePort_ << "\n"
         << "http_port = " << httpPort_ << "\n"
         << "db = " << (folder_.path() / "server.db").string() << "\n"
         << "service_code = " << kServiceCode << "\n"
         << "tls_certificate = " << certificates_.certificateFile << "\n"
         << "tls_key = " << certificates_.keyFile << "\n"
         << "public_address = " << webHost() << "\n"
         << "outbox = " << outbox().string() << "\n"
         << extraConfig_ << "\n";
}

void ServerProcess::start() {
  writeConfig();
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) throw std::runtime_error("no pipe for the server's log");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDERR_FILENO);
  posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
  posix_spawn_file_actions_addclose(&actions, pipeEnds[1]);
  const std::string binary = DOMINOES_SERVER_BINARY;
  const std::string configPath = (folder_.path() / "server.conf").string();
  // util-linux's prlimit starts the server under a file limit of the test's choice.
  const std::string prlimit = "/usr/bin/prlimit";
  // Soft limit first, then hard: 64 and 128 give "--nofile=64:128".
  const std::string nofile =
      fileLimit_ ? "--nofile=" + std::to_string(fileLimit_->soft) + ":" + std::to_string(fileLimit_->hard) : "";
  std::vector<char*> arguments;
  if (fileLimit_) {
    arguments.push_back(const_cast<char*>(prlimit.c_str()));
    arguments.push_back(const_cast<char*>(nofile.c_str()));
  }
  // The list holds bare pointers into these strings, so they must live until the spawn call
  // returns.
  for (const std::string* part : {&binary, &kConfigOption, &configPath}) arguments.push_back(const_cast<char*>(part->c_str()));
  arguments.push_back(nullptr);
  const int spawned = posix_spawn(&pid_, arguments[0], &actions, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // While the parent kept this write end open, the reader would never see the end of the log and
  // the join in stop() would hang.
  close(pipeEnds[1]);
  if (spawned != 0) {
    close(pipeEnds[0]);
    pid_ = -1;
    throw std::runtime_error("cannot start " + binary);
  }
  {
    std::lock_guard lock(mutex_);
    // Cleared before the reader starts; otherwise the listening line of an earlier run would
    // satisfy the wait below.
    log_.clear();
  }
  reader_ = std::thread([this, end = pipeEnds[0]] { readLog(end); });

  static const std::regex kListening("game connections on port ([0-9]+), account service on port ([0-9]+)");
  std::unique_lock lock(mutex_);
  std::smatch found;
  const bool listening = logGrew_.wait_for(lock, kStartDeadline, [&] {
    // A line with the server's own prefix ends the wait early, leaving found empty, so a failed
    // start need not use up the whole deadline.
    return std::regex_search(log_, found, kListening) || log_.find("dominoes-server: ") != std::string::npos;
  });
  if (!listening || found.empty()) {
    const std::string seen = log_;
    // The reader needs this mutex to finish and stop() joins the reader, so holding the lock here
    // would deadlock. Stopping before the throw also matters because a constructor that throws
    // runs no destructor.
    lock.unlock();
    stop();
    throw std::runtime_error("the server did not start: " + seen);
  }
  // The matches point into log_, so they are read while the lock still keeps the reader from
  // growing it.
  gamePort_ = static_cast<std::uint16_t>(std::stoi(found[1].str()));
  httpPort_ = static_cast<std::uint16_t>(std::stoi(found[2].str()));
}

void ServerProcess::readLog(int pipe) {
  char chunk[4096];
  for (;;) {
    const ssize_t n = read(pipe, chunk, sizeof chunk);
    // Zero means that every write end is closed, normally because the server has exited.
    if (n <= 0) break;
    std::lock_guard lock(mutex_);
    log_.append(chunk, static_cast<std::size_t>(n));
    logGrew_.notify_all();
  }
  close(pipe);
}

void ServerProcess::stop() {
  if (pid_ > 0) {
    kill(pid_, SIGTERM);
    const auto deadline = std::chrono::steady_clock::now() + kStopDeadline;
    int status = 0;
    // WNOHANG makes waitpid return 0 while the child still runs; once it has exited, the same call
    // collects it.
    while (waitpid(pid_, &status, WNOHANG) == 0) {
      if (std::chrono::steady_clock::now() > deadline) {
        kill(pid_, SIGKILL);
        waitpid(pid_, &status, 0);
        break;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // Marks the process as collected, so a second stop() cannot signal a process that has since
    // received the same id.
    pid_ = -1;
  }
  if (reader_.joinable()) reader_.join();
}

}  // namespace testing_support
