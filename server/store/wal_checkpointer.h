#pragma once
// Copies what the write-ahead log holds back into the database file, on a thread of its own with a
// connection of its own. This is the slow part of a write (the file is synced to the disk), so the
// logic's connection, which only appends to the log, never pays for it.

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

struct sqlite3;

namespace server {

class WalCheckpointer {
 public:
  static constexpr auto kInterval = std::chrono::seconds(1);

  // Opens its own connection to the database at path, already in WAL mode; throws std::runtime_error
  // when it cannot.
  explicit WalCheckpointer(const std::string& path);
  // Stops the thread after a last checkpoint.
  ~WalCheckpointer();
  WalCheckpointer(const WalCheckpointer&) = delete;
  WalCheckpointer& operator=(const WalCheckpointer&) = delete;

 private:
  void run();
  void checkpoint();

  sqlite3* db_ = nullptr;
  std::mutex mutex_;
  std::condition_variable wake_;
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace server
