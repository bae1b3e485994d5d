#include "backend/sfml/platform.h"

#include <spawn.h>
#include <sys/wait.h>

#include <SFML/Window/VideoMode.hpp>
#include <algorithm>
#include <cstring>
#include <iostream>

#include "backend/sfml/display.h"
#include "backend/sfml/text_prompt.h"
#include "backend/sfml/web_address.h"

extern char** environ;

namespace sfml {

Platform::~Platform() { reapLaunchers(); }

void Platform::openUrl(const std::string& url) {
  reapLaunchers();
  if (!isWebAddress(url)) {
    std::cerr << "dominoes: not opening \"" << url << "\": only web addresses go to the browser\n";
    return;
  }
  // The address is one argument of the launcher; no shell ever reads it.
  std::string program = "xdg-open", address = url;
  char* const argv[] = {program.data(), address.data(), nullptr};
  pid_t child = 0;
  if (const int failed = posix_spawnp(&child, "xdg-open", nullptr, nullptr, argv, environ); failed != 0) {
    std::cerr << "dominoes: cannot start xdg-open: " << std::strerror(failed) << '\n';
    return;
  }
  launchers_.push_back(child);
}

void Platform::reapLaunchers() {
  std::erase_if(launchers_, [](pid_t child) { return waitpid(child, nullptr, WNOHANG) != 0; });
}

void Platform::toggleFullscreen() { display_.toggleFullscreen(); }

void Platform::askText(const std::string& prompt, const std::string& initial,
                       std::function<void(bool ok, std::string text)> answer) {
  prompt_.ask(prompt, initial, std::move(answer));
}

int Platform::displayWidth() const { return static_cast<int>(sf::VideoMode::getDesktopMode().width); }
int Platform::displayHeight() const { return static_cast<int>(sf::VideoMode::getDesktopMode().height); }

}  // namespace sfml
