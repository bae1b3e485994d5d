#pragma once
// The desktop the game runs on: a Linux desktop kind, web pages opened in the user's browser, full
// screen on request, and the text-input dialog as a prompt in the window.

#include <sys/types.h>

#include <vector>

#include "engine/platform.h"

namespace sfml {

class Display;
class TextPrompt;

class Platform final : public engine::Platform {
 public:
  Platform(Display& display, TextPrompt& prompt) : display_(display), prompt_(prompt) {}
  ~Platform() override;
  Platform(const Platform&) = delete;
  Platform& operator=(const Platform&) = delete;

  common::PlatformKind kind() const override { return common::PlatformKind::Linux; }
  void openUrl(const std::string& url) override;
  void toggleFullscreen() override;
  // The desktop keeps its own screen-saver policy; the game has nothing to change.
  void setPowerSave(bool) override {}
  void askText(const std::string& prompt, const std::string& initial,
               std::function<void(bool ok, std::string text)> answer) override;
  int displayWidth() const override;
  int displayHeight() const override;

  // Collects the browser launchers that have finished, so none lingers as a zombie.
  void reapLaunchers();

 private:
  Display& display_;
  TextPrompt& prompt_;
  std::vector<pid_t> launchers_;
};

}  // namespace sfml
