#pragma once
// The one table of every sprite: its name, frame count, frame size, origin and collision box. It is
// generated from the art sources in assets/ at build time, so the headless tests see the same
// geometry as the window.

#include <string_view>

namespace common {

struct SpriteInfo {
  std::string_view name;
  int frames;
  int width, height;      // of one frame, in pixels at scale 1
  int xorigin, yorigin;   // the point drawn at an instance's position
  int bboxLeft, bboxTop, bboxRight, bboxBottom;  // collision box, inclusive, in frame pixels
};

// Null when no sprite has that name.
const SpriteInfo* findSprite(std::string_view name);

struct SoundInfo {
  std::string_view name;
  std::string_view file;  // relative to the data folder's sound directory
  double seconds;         // length, measured when the sound was generated
  bool music;             // streamed rather than loaded whole
};

const SoundInfo* findSound(std::string_view name);

}  // namespace common
