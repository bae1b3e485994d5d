#include "server/store/wal_checkpointer.h"

#include <sqlite3.h>

#include <stdexcept>

namespace server {

WalCheckpointer::WalCheckpointer(const std::string& path) {
  if (sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
    const std::string reason = db_ ? sqlite3_errmsg(db_) : "out of memory";
    sqlite3_close(db_);
    throw std::runtime_error("cannot open the database " + path + " for checkpoints: " + reason);
  }
  // The log is synced before each checkpoint and the database file after it, whatever the logic's
  // connection does.
  sqlite3_exec(db_, "PRAGMA synchronous = NORMAL", nullptr, nullptr, nullptr);
  thread_ = std::thread([this] { run(); });
}

WalCheckpointer::~WalCheckpointer() {
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_one();
  thread_.join();
  sqlite3_close(db_);
}

void WalCheckpointer::run() {
  std::unique_lock lock(mutex_);
  while (!stopping_) {
    wake_.wait_for(lock, kInterval, [this] { return stopping_; });
    lock.unlock();
    checkpoint();
    lock.lock();
  }
}

// A passive checkpoint takes no lock that a writer or reader waits for: it copies what no reader still
// needs and leaves the rest for the next round.
void WalCheckpointer::checkpoint() {
  sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
}

}  // namespace server
