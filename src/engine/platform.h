#pragma once
// What the game asks of the machine it runs on beyond drawing and sound.

#include <functional>
#include <string>

#include "common/types.h"

namespace engine {

class Platform {
 public:
  virtual ~Platform() = default;
  virtual common::PlatformKind kind() const = 0;
  // Opens a web address in the system browser; the address is passed as one argument, never through a shell.
  virtual void openUrl(const std::string& url) = 0;
  virtual void toggleFullscreen() = 0;
  virtual void setPowerSave(bool on) = 0;
  // The system's text-input dialog: the answer comes back later through the callback.
  virtual void askText(const std::string& prompt, const std::string& initial,
                       std::function<void(bool ok, std::string text)> answer) = 0;
  // Display size in pixels.
  virtual int displayWidth() const = 0;
  virtual int displayHeight() const = 0;
};

}  // namespace engine
