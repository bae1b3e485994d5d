#pragma once
// The desktop the game runs on: a Linux desktop kind, web pages opened in the user's browser, full
// screen on request, and the text-input dialog as a prompt in the window.

#include "backend/sfml/browser_launcher.h"
#include "engine/platform.h"

namespace sfml {

class Display;
class TextPrompt;

class Platform final : public engine::Platform {
 public:
  Platform(Display& display, TextPrompt& prompt) : display_(display), prompt_(prompt) {}

  common::PlatformKind kind() const override { return common::PlatformKind::Linux; }
  void openUrl(const std::string& url) override { browser_.open(url); }
  void toggleFullscreen() override;
  // The desktop keeps its own screen-saver policy; the game has nothing to change.
  void setPowerSave(bool) override {}
  void askText(const std::string& prompt, const std::string& initial,
               std::function<void(bool ok, std::string text)> answer) override;
  int displayWidth() const override;
  int displayHeight() const override;

  void reapLaunchers() { browser_.reap(); }

 private:
  Display& display_;
  TextPrompt& prompt_;
  BrowserLauncher browser_;
};

}  // namespace sfml
