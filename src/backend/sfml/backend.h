#pragma once
// Everything the game needs from a real desktop, built in the order they depend on each other: the
// window first (it makes the graphics context), then drawing, sound and the platform services.

#include <filesystem>

#include "backend/sfml/audio.h"
#include "backend/sfml/display.h"
#include "backend/sfml/platform.h"
#include "backend/sfml/renderer.h"
#include "backend/sfml/text_prompt.h"
#include "engine/input.h"

namespace sfml {

class Backend {
 public:
  explicit Backend(const std::filesystem::path& dataFolder, WindowSize size = WindowSize::FitDesktop);

  Display display;
  TextPrompt prompt;
  Renderer renderer;
  Audio audio;
  Platform platform;

  // Hands the window's events to the game's input, or to the text prompt while it is open. False once
  // the player has closed the window.
  bool pumpEvents(engine::Input& input);
};

}  // namespace sfml
