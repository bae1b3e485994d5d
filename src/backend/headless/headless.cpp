/*
 * Keeps draws, sounds and prompts as plain data in public containers instead of showing or playing
 * them. beginFrame empties the draw lists, so they describe one frame until the next begins. A
 * sound stays in a map under its handle until a stop call removes it or update has counted its
 * length down. A prompt is answered inside askText itself when an answer is queued.
 */
#include "backend/headless/headless.h"

#include <algorithm>

#include "common/sprite_catalog.h"

namespace headless {

// Leaves the run-long counters, shaderNow and uniforms alone: a shader set in one frame still
// marks target draws in the next until setShader changes it.
void Renderer::beginFrame(engine::Colour) {
  sprites.clear();
  texts.clear();
  backgrounds.clear();
  targetDraws.clear();
  rects = 0;
}

void Renderer::drawTargetToScreen(int target, double alpha, bool blend) {
  targetDraws.push_back({target, alpha, blend, shaderNow});
}

void Renderer::drawSprite(const engine::SpriteDraw& d) {
  sprites.push_back({std::string(d.sprite), d.frame, d.x, d.y, d.xscale, d.yscale, d.angle, d.alpha, d.tint});
}

void Renderer::drawText(const engine::TextDraw& d) { texts.push_back({std::string(d.font), std::string(d.text), d.x, d.y, d.scale}); }

void Renderer::drawBackground(std::string_view sprite, double, double, double, double) {
  backgrounds.emplace_back(sprite);
}

// Counts bytes, not characters, whatever the font: "abc" is 30 wide, and a letter of two UTF-8
// bytes is 20.
double Renderer::textWidth(std::string_view, std::string_view text) {
  // A fixed advance keeps layout tests deterministic without font files.
  return 10.0 * static_cast<double>(text.size());
}

bool Renderer::drew(const std::string& sprite) const {
  return std::any_of(sprites.begin(), sprites.end(), [&](const DrawnSprite& s) { return s.sprite == sprite; });
}

bool Renderer::wrote(const std::string& part) const {
  return std::any_of(texts.begin(), texts.end(), [&](const DrawnText& t) { return t.text.find(part) != std::string::npos; });
}

// A sound the catalogue lacks gets length 0, so unless it loops the next update removes it; it
// still counts as started.
engine::SoundHandle Audio::play(std::string_view sound, bool loop) {
  const engine::SoundHandle h = next_++;
  playing[h] = Playing{std::string(sound), loop, lengthSeconds(sound)};
  started.emplace_back(sound);
  return h;
}

void Audio::stop(engine::SoundHandle handle) { playing.erase(handle); }

void Audio::stopSound(std::string_view sound) {
  std::erase_if(playing, [&](const auto& p) { return p.second.sound == sound; });
}

void Audio::stopAll() { playing.clear(); }

bool Audio::isPlaying(engine::SoundHandle handle) { return playing.count(handle) != 0; }

bool Audio::isSoundPlaying(std::string_view sound) {
  return std::any_of(playing.begin(), playing.end(), [&](const auto& p) { return p.second.sound == sound; });
}

void Audio::setGain(engine::SoundHandle handle, double gain, int) {
  if (auto it = playing.find(handle); it != playing.end()) it->second.gain = gain;
}

double Audio::lengthSeconds(std::string_view sound) {
  const common::SoundInfo* info = common::findSound(sound);
  return info ? info->seconds : 0.0;
}

void Audio::update(double seconds) {
  for (auto it = playing.begin(); it != playing.end();) {
    Playing& p = it->second;
    if (!p.loop) p.remaining -= seconds;
    // erase returns the following entry, which keeps the walk valid. A 0.5 second sound goes on
    // the second update of 0.25.
    it = (!p.loop && p.remaining <= 0) ? playing.erase(it) : std::next(it);
  }
}

void Platform::askText(const std::string& prompt, const std::string&, std::function<void(bool, std::string)> answer) {
  prompts.push_back(prompt);
  if (answers.empty()) {
    unanswered.push_back(std::move(answer));
    return;
  }
  // The answer is copied and taken off the queue before the callback runs, so a callback that asks
  // again gets the next one.
  auto [ok, text] = answers.front();
  answers.pop_front();
  answer(ok, text);
}

}  // namespace headless
