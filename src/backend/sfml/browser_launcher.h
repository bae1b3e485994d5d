#pragma once
// Opens web pages in the desktop's browser through xdg-open, the address passed as one argument and
// never through a shell. Only web addresses are handed over (see web_address.h).

#include <sys/types.h>

#include <string>
#include <vector>

namespace sfml {

class BrowserLauncher {
 public:
  BrowserLauncher() = default;
  ~BrowserLauncher() { reap(); }
  BrowserLauncher(const BrowserLauncher&) = delete;
  BrowserLauncher& operator=(const BrowserLauncher&) = delete;

  // False when the address was refused or the launcher could not be started (both are reported).
  bool open(const std::string& url);
  // Collects the launchers that have finished, so none lingers as a zombie.
  void reap();

 private:
  std::vector<pid_t> running_;
};

}  // namespace sfml
