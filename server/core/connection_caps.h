#pragma once
// Counts open connections, in all and per address, so that one address cannot take every socket.

#include <cstddef>
#include <string>
#include <unordered_map>

namespace server {

class ConnectionCaps {
 public:
  ConnectionCaps(std::size_t total, std::size_t perAddress) : total_(total), perAddress_(perAddress) {}

  // Counts the connection and says true, or says false and counts nothing when a cap is reached.
  bool admit(const std::string& address);
  // Every admitted connection is released once, when it closes.
  void release(const std::string& address);
  std::size_t open() const { return open_; }

 private:
  std::size_t total_;
  std::size_t perAddress_;
  std::size_t open_ = 0;
  std::unordered_map<std::string, std::size_t> byAddress_;
};

}  // namespace server
