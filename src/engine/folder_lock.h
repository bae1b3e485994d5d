#pragma once
// One running copy of the game per data folder. Two copies writing one save file would each replace
// the file with its own view of it and lose the other's progress, so the game holds a lock on a file
// in the folder for as long as it runs; the system lets go of it when the program ends, however it ends.

#include <filesystem>

namespace engine {

class FolderLock {
 public:
  static constexpr const char* kFileName = "dominoes.lock";

  // Creates the folder when needed and tries to take the lock, without waiting for it.
  explicit FolderLock(const std::filesystem::path& folder);
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

  bool held() const { return fd_ >= 0; }
  // Another process (or another lock in this one) holds it. A folder that cannot hold a lock at all is
  // not taken: the game then runs, and its saves report their own failures.
  bool takenByAnother() const { return takenByAnother_; }

 private:
  int fd_ = -1;
  bool takenByAnother_ = false;
};

}  // namespace engine
