/*
 * Test doubles for the engine's drawing, sound and platform interfaces, with public state that a
 * test can set beforehand and read afterwards. Renderer's lists last for one frame while its
 * counters add up over the object's life. Audio separates what is sounding now from the history of
 * what was started. No clock runs here: sounds age only when update is called with a number of
 * seconds.
 */
#pragma once
// No window and no sound device: every draw and sound is recorded so tests can read what a frame
// showed and what played; input is injected; text prompts are answered from a queue.

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "engine/audio.h"
#include "engine/platform.h"
#include "engine/renderer.h"

namespace headless {

// Holds its own copy of the name, so the record stays readable after the caller's string is gone.
struct DrawnSprite {
  std::string sprite;
  int frame;
  double x, y, xscale, yscale, angle, alpha;
  engine::Colour tint;
};
struct DrawnTarget {
  int target;  // -1: the game's frame
  double alpha;
  bool blend;
  std::string shader;  // the shader set while it was drawn
};
struct DrawnText {
  std::string font, text;
  double x, y;
  double scale = 1;
};

class Renderer final : public engine::Renderer {
 public:
  void beginFrame(engine::Colour) override;
  // Views are not recorded, so the coordinates in the lists are the ones the caller passed, before
  // any view is applied.
  void beginView(const engine::View&) override {}
  void endView() override {}
  void beginGui() override {}
  void endFrame() override {}
  void drawSprite(const engine::SpriteDraw& d) override;
  void drawText(const engine::TextDraw& d) override;
  // Only the number of rectangles is kept; their places and colours are dropped.
  void drawRect(double, double, double, double, engine::Colour, double, bool) override { ++rects; }
  void drawBackground(std::string_view sprite, double, double, double, double) override;
  double textWidth(std::string_view font, std::string_view text) override;
  // Ids run 1, 2, 3 and are not reused after freeTarget, so targets is both the newest id and the
  // number created.
  int createTarget(int, int) override { return ++targets; }
  void freeTarget(int) override {}
  void copyFrameToTarget(int) override { ++frameCopies; }
  void drawTargetToScreen(int target, double alpha, bool blend) override;
  void takeOverPresentation() override { ++takeOvers; }
  // A test sets shaders to false to send the game down its path without them.
  bool shadersAvailable() override { return shaders; }
  void setShader(std::string_view shader) override { shaderNow = std::string(shader); }
  // Keyed by the uniform's name alone: the same name set for another shader replaces the value.
  void setUniform(std::string_view name, engine::Vec4 v) override { uniforms[std::string(name)] = v; }
  void flushTextures() override { ++flushes; }
  void warmUp(std::string_view sprite) override { warmed.emplace_back(sprite); }

  // What the last frame drew.
  std::vector<DrawnSprite> sprites;
  std::vector<DrawnText> texts;
  std::vector<std::string> backgrounds;
  std::vector<DrawnTarget> targetDraws;
  int rects = 0;
  // Counters over the whole run.
  int targets = 0, frameCopies = 0, takeOvers = 0, flushes = 0;
  // One entry per call, so a sprite warmed twice is listed twice.
  std::vector<std::string> warmed;
  bool shaders = true;
  std::string shaderNow;
  std::map<std::string, engine::Vec4> uniforms;

  // Matches the whole sprite name, whereas wrote looks for a part: "Score" finds "Score: 10", and
  // an empty part matches if there was text at all.
  bool drew(const std::string& sprite) const;
  bool wrote(const std::string& textPart) const;
};

class Audio final : public engine::Audio {
 public:
  engine::SoundHandle play(std::string_view sound, bool loop) override;
  void stop(engine::SoundHandle handle) override;
  void stopSound(std::string_view sound) override;
  void stopAll() override;
  bool isPlaying(engine::SoundHandle handle) override;
  bool isSoundPlaying(std::string_view sound) override;
  void setGain(engine::SoundHandle handle, double gain, int milliseconds) override;
  double lengthSeconds(std::string_view sound) override;
  void update(double seconds) override;

  struct Playing {
    std::string sound;
    bool loop;
    // Counted down by update for sounds that do not loop; a looping one keeps its full length
    // here.
    double remaining;  // seconds
    double gain = 1;
  };
  // The same sound may be here several times under different handles; stop ends one of them,
  // stopSound all of them.
  std::map<engine::SoundHandle, Playing> playing;
  std::vector<std::string> started;  // every sound started, in order
 private:
  engine::SoundHandle next_ = 1;
};

class Platform final : public engine::Platform {
 public:
  common::PlatformKind kind() const override { return kindNow; }
  void openUrl(const std::string& url) override { opened.push_back(url); }
  void toggleFullscreen() override { fullscreen = !fullscreen; }
  void setPowerSave(bool on) override { powerSave = on; }
  void askText(const std::string& prompt, const std::string& initial,
               std::function<void(bool, std::string)> answer) override;
  int displayWidth() const override { return displayW; }
  int displayHeight() const override { return displayH; }

  common::PlatformKind kindNow = common::PlatformKind::Linux;
  int displayW = 1920, displayH = 1080;
  std::vector<std::string> opened;
  bool fullscreen = false;
  bool powerSave = true;
  std::vector<std::string> prompts;
  // Answers to the text prompts, in order; a prompt with none waiting stays unanswered.
  std::deque<std::pair<bool, std::string>> answers;
  // Callbacks of prompts that found no answer queued. A test can call one later to play a slow or
  // cancelling player; nothing here removes it from the list.
  std::vector<std::function<void(bool, std::string)>> unanswered;
};

}  // namespace headless
