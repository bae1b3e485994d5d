#pragma once
// A person's first session, played by pointer and keyboard on whatever backend the world runs on:
// the splash, the title, the landing menu, a new character made in the editor, a Quick Game played to
// its results, and back to the style choice. Each screen is reported once it has settled, so a test
// can check it and the window tool can photograph it.

#include <functional>
#include <string>

#include "engine/world.h"

namespace journey {

struct Driver {
  std::function<void()> frame;                          // runs one frame
  std::function<void(const std::string& room)> settled;  // a screen is entered and its transition done
};

struct Outcome {
  bool finished = false;
  std::string stuckIn;  // the room where a step waited too long
};

Outcome walkFirstSession(engine::World& world, const Driver& driver, const std::string& characterName);

}  // namespace journey
