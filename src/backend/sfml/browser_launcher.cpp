/*
 * Starts xdg-open as a child process and remembers its id until a later reap collects it; open
 * reaps first, so finished launchers do not pile up.
 */
#include "backend/sfml/browser_launcher.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstring>
#include <iostream>

#include "backend/sfml/web_address.h"

extern char** environ;

namespace sfml {

bool BrowserLauncher::open(const std::string& url) {
  reap();
  if (!isWebAddress(url)) {
    std::cerr << "dominoes: not opening \"" << url << "\": only web addresses go to the browser\n";
    return false;
  }
  std::string program = "xdg-open", address = url;
  char* const argv[] = {program.data(), address.data(), nullptr};
  pid_t child = 0;
  // posix_spawnp returns the error number itself, hence strerror on the result and not on errno.
  if (const int failed = posix_spawnp(&child, "xdg-open", nullptr, nullptr, argv, environ); failed != 0) {
    std::cerr << "dominoes: cannot start xdg-open: " << std::strerror(failed) << '\n';
    return false;
  }
  running_.push_back(child);
  return true;
}

void BrowserLauncher::reap() {
  // With WNOHANG, waitpid gives 0 while the child runs, which keeps it; its id or an error drops
  // it.
  std::erase_if(running_, [](pid_t child) { return waitpid(child, nullptr, WNOHANG) != 0; });
}

}  // namespace sfml
