/*
 * Forks and execs a real server on ports the system picks, then polls its log until the line
 * naming those ports appears, so a constructed object already knows where to connect. The log file
 * is the channel back from the child: the port search and the line counts both read it, while
 * processor time and file limits come from /proc by process id. The destructor ends the child
 * before it removes the folder holding the log and database.
 */
#pragma once
// The real dominoes-server program, started for one test: a configuration of its own in a fresh
// folder (ports 0 on 127.0.0.1, a new database, the settings the test adds), its log kept in a file
// the test can read, and a SIGTERM at the end.

#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <thread>

namespace server_test {

inline constexpr const char* kProcessServiceCode = "417";

class ServerProcess {
 public:
  // `settings`: more "key = value" lines; the file limits: what the program starts under.
  explicit ServerProcess(const std::string& settings = "", std::optional<rlim_t> softFileLimit = {},
                         std::optional<rlim_t> hardFileLimit = {}) {
    // mkdtemp writes the final name over the X's in place, so it needs a mutable string.
    std::string pattern = (std::filesystem::temp_directory_path() / "dominoes-server-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("no temporary folder");
    folder_ = pattern;
    const auto config = folder_ / "server.conf";
    // The temporary stream closes at the end of this statement, so the configuration is fully
    // written before the child can read it.
    std::ofstream(config) << "port = 0\nhttp_port = 0\nbind_address = 127.0.0.1\ndb = " << (folder_ / "server.db").string()
                          << "\nservice_code = " << kProcessServiceCode << "\n"
                          << settings;
    const std::string logPath = (folder_ / "server.log").string();
    pid_ = fork();
    if (pid_ < 0) throw std::runtime_error("fork failed");
    if (pid_ == 0) {
      if (softFileLimit || hardFileLimit) {
        // Reading the current limits first keeps whichever of the two the test did not give.
        rlimit limit{};
        getrlimit(RLIMIT_NOFILE, &limit);
        if (hardFileLimit) limit.rlim_max = *hardFileLimit;
        if (softFileLimit) limit.rlim_cur = *softFileLimit;
        setrlimit(RLIMIT_NOFILE, &limit);
      }
      if (!freopen(logPath.c_str(), "w", stderr)) _exit(126);
      if (!freopen("/dev/null", "w", stdout)) _exit(126);
      execl(DOMINOES_SERVER_BINARY, DOMINOES_SERVER_BINARY, "--config", config.c_str(), static_cast<char*>(nullptr));
      // Reached only when execl fails. _exit skips the exit handlers and stream flushing the child
      // inherited from the test process.
      _exit(127);
    }
    waitForPorts();
  }

  ~ServerProcess() {
    if (pid_ > 0) {
      kill(pid_, SIGTERM);
      int status = 0;
      // Waits up to about 5 seconds (100 times 50 ms). If the child is reaped here, the next
      // waitpid gives -1 rather than 0, so SIGKILL is skipped.
      for (int i = 0; i < 100 && waitpid(pid_, &status, WNOHANG) == 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
      if (waitpid(pid_, &status, WNOHANG) == 0) {
        kill(pid_, SIGKILL);
        waitpid(pid_, &status, 0);
      }
    }
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }
  // A copy would signal the same process and remove the same folder a second time.
  ServerProcess(const ServerProcess&) = delete;
  ServerProcess& operator=(const ServerProcess&) = delete;

  std::uint16_t gamePort() const { return gamePort_; }
  std::uint16_t httpPort() const { return httpPort_; }
  pid_t pid() const { return pid_; }

  // True while the program runs.
  bool running() const {
    int status = 0;
    // Zero means still running. The first call after the end reaps the child and later ones get
    // -1, so both give false.
    return waitpid(pid_, &status, WNOHANG) == 0;
  }

  // Reads the file afresh on each call; gives "" while the child has not yet created it.
  std::string log() const {
    std::ifstream file(folder_ / "server.log");
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
  }

  // How many lines of the log hold the text.
  std::size_t logLinesWith(const std::string& text) const {
    std::istringstream lines(log());
    std::size_t count = 0;
    // Adds 0 or 1, so a line holding the text twice counts once.
    for (std::string line; std::getline(lines, line);) count += line.find(text) != std::string::npos;
    return count;
  }

  // Processor time the program has used so far (user and system).
  std::chrono::duration<double> processorTime() const {
    std::ifstream stat("/proc/" + std::to_string(pid_) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    // The program name in parentheses may itself hold spaces or ')', so splitting starts after the
    // last ')', at field 3.
    std::istringstream fields(text.substr(text.rfind(')') + 2));
    std::string field;
    unsigned long long user = 0, system = 0;
    for (int i = 3; i <= 15 && fields >> field; ++i) {
      if (i == 14) user = std::stoull(field);
      if (i == 15) system = std::stoull(field);
    }
    // Fields 14 and 15 are clock ticks: 150 user and 50 system at 100 ticks a second give 2.0
    // seconds.
    return std::chrono::duration<double>(static_cast<double>(user + system) / static_cast<double>(sysconf(_SC_CLK_TCK)));
  }

  // The soft limit on open files the program runs under.
  std::string fileLimitLine() const {
    // Gives the whole line, hard limit and unit included, or "" when there is none.
    std::ifstream limits("/proc/" + std::to_string(pid_) + "/limits");
    for (std::string line; std::getline(limits, line);)
      if (line.rfind("Max open files", 0) == 0) return line;
    return {};
  }

 private:
  void waitForPorts() {
    const std::regex ports("game connections on port ([0-9]+), account service on port ([0-9]+)");
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (std::chrono::steady_clock::now() < deadline) {
      std::smatch match;
      // Must be a named string, since the match holds iterators into it.
      const std::string text = log();
      if (std::regex_search(text, match, ports)) {
        gamePort_ = static_cast<std::uint16_t>(std::stoi(match[1]));
        httpPort_ = static_cast<std::uint16_t>(std::stoi(match[2]));
        return;
      }
      // Ends the wait early when the child has exited, with its log as the reason.
      if (!running()) throw std::runtime_error("the server did not start: " + text);
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    throw std::runtime_error("the server did not say its ports");
  }

  std::filesystem::path folder_;
  pid_t pid_ = -1;
  std::uint16_t gamePort_ = 0;
  std::uint16_t httpPort_ = 0;
};

}  // namespace server_test
