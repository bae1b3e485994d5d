/*
 * Plays catalogue sounds through SFML. play has open look the name up and build a source, streamed
 * for music or backed by samples shared through buffers_, then files it in voices_ under a new
 * handle. The other calls work on that map by handle or by name. update moves the fades on, drops
 * finished voices and then ages the samples no voice uses. Sound effects point into buffers_, so
 * an entry must stay while one of them plays.
 */
#include "backend/sfml/audio.h"

#include <AL/alc.h>

#include <SFML/Audio/Music.hpp>
#include <SFML/Audio/Sound.hpp>
#include <algorithm>
#include <iostream>

#include "common/sprite_catalog.h"

namespace sfml {
namespace {

// SFML's volume runs from 0 to 100: a gain of 0.25 becomes 25, and 1.5 is held at 100.
float volume(double gain) { return static_cast<float>(std::clamp(gain, 0.0, 1.0) * 100.0); }

// Opens the default device and closes it at once, only to learn whether there is one. The
// constructor keeps the result, so a device plugged in later does not end the silence.
bool soundDeviceAvailable() {
  ALCdevice* device = alcOpenDevice(nullptr);
  if (!device) return false;
  alcCloseDevice(device);
  return true;
}

}  // namespace

Audio::Audio(std::filesystem::path soundFolder) : folder_(std::move(soundFolder)), device_(soundDeviceAvailable()) {
  // Without a device every call into the audio library fails, loudly, so none is made.
  if (!device_) std::cerr << "dominoes: no sound device; the game plays silently\n";
}

// emplace succeeds only the first time for a name, so a later failure of the same sound is not
// printed, even for another reason.
void Audio::report(std::string_view sound, const std::string& why) {
  if (reported_.emplace(sound).second) std::cerr << "dominoes: cannot play sound " << sound << ": " << why << '\n';
}

// Null means the file could not be loaded. That null is stored too, which spares a disk read on
// each further play.
const sf::SoundBuffer* Audio::buffer(const std::string& file) {
  if (const auto found = buffers_.find(file); found != buffers_.end()) {
    found->second.idleSeconds = 0;
    return found->second.buffer.get();
  }
  auto loaded = std::make_unique<sf::SoundBuffer>();
  if (!loaded->loadFromFile((folder_ / file).string())) loaded.reset();
  return buffers_.emplace(file, Samples{std::move(loaded)}).first->second.buffer.get();
}

void Audio::letIdleSamplesGo(double seconds) {
  // Decoded, an effect takes some hundred times its file's size; loading one again takes a moment.
  constexpr double kIdleSeconds = 30;
  // Samples still in use must be known first, because destroying an sf::SoundBuffer stops the
  // sounds that play from it.
  std::set<const sf::SoundBuffer*> playing;
  for (const auto& [handle, voice] : voices_)
    if (const auto* effect = dynamic_cast<const sf::Sound*>(voice.source.get())) playing.insert(effect->getBuffer());
  for (auto entry = buffers_.begin(); entry != buffers_.end();) {
    Samples& samples = entry->second;
    // A failed load is held at zero idle time, so it never expires and is not retried. With
    // updates of 0.5 seconds, loaded samples leave on the 61st idle one, at 30.5.
    if (!samples.buffer || playing.count(samples.buffer.get())) samples.idleSeconds = 0;
    else samples.idleSeconds += seconds;
    entry = samples.idleSeconds > kIdleSeconds ? buffers_.erase(entry) : std::next(entry);
  }
}

// Returns a source that is ready but not started, or null once the reason has been reported.
std::unique_ptr<sf::SoundSource> Audio::open(std::string_view sound, bool loop) {
  const common::SoundInfo* info = common::findSound(sound);
  if (!info) {
    report(sound, "not in the sound catalogue");
    return nullptr;
  }
  const std::string file(info->file);
  if (info->music) {
    auto music = std::make_unique<sf::Music>();
    if (!music->openFromFile((folder_ / file).string())) {
      report(sound, "cannot open " + (folder_ / file).string());
      return nullptr;
    }
    music->setLoop(loop);
    return music;
  }
  const sf::SoundBuffer* samples = buffer(file);
  if (!samples) {
    report(sound, "cannot load " + (folder_ / file).string());
    return nullptr;
  }
  auto effect = std::make_unique<sf::Sound>(*samples);
  effect->setLoop(loop);
  return effect;
}

// 0 stands for no sound. Real handles start at 1, so passing 0 to the other calls finds no voice
// and does nothing.
engine::SoundHandle Audio::play(std::string_view sound, bool loop) {
  if (!device_) return 0;
  std::unique_ptr<sf::SoundSource> source = open(sound, loop);
  if (!source) return 0;
  source->play();
  const engine::SoundHandle handle = next_++;
  voices_.emplace(handle, Voice{std::string(sound), std::move(source)});
  return handle;
}

// Destroying the source also stops it, so erasing the voice is enough.
void Audio::stop(engine::SoundHandle handle) { voices_.erase(handle); }

void Audio::stopSound(std::string_view sound) {
  std::erase_if(voices_, [&](const auto& v) { return v.second.sound == sound; });
}

void Audio::stopAll() { voices_.clear(); }

// Only a stopped source counts as finished; a paused one would keep its voice.
bool Audio::sounding(const Voice& voice) { return voice.source->getStatus() != sf::SoundSource::Stopped; }

bool Audio::isPlaying(engine::SoundHandle handle) {
  const auto found = voices_.find(handle);
  return found != voices_.end() && sounding(found->second);
}

bool Audio::isSoundPlaying(std::string_view sound) {
  return std::any_of(voices_.begin(), voices_.end(),
                     [&](const auto& v) { return v.second.sound == sound && sounding(v.second); });
}

void Audio::setGain(engine::SoundHandle handle, double gain, int milliseconds) {
  const auto found = voices_.find(handle);
  if (found == voices_.end()) return;
  Voice& voice = found->second;
  // A fade starts from the gain reached so far, so one begun in the middle of another does not
  // jump. A time of zero or less sets the gain at once.
  voice.fadeFrom = voice.gain;
  voice.fadeTo = std::clamp(gain, 0.0, 1.0);
  voice.fadeSeconds = std::max(0, milliseconds) / 1000.0;
  voice.fadeDone = 0;
  if (voice.fadeSeconds == 0) {
    voice.gain = voice.fadeTo;
    voice.source->setVolume(volume(voice.gain));
  }
}

double Audio::lengthSeconds(std::string_view sound) {
  const common::SoundInfo* info = common::findSound(sound);
  return info ? info->seconds : 0.0;
}

void Audio::update(double seconds) {
  for (auto& [handle, voice] : voices_) {
    if (voice.fadeSeconds <= 0) continue;
    voice.fadeDone = std::min(voice.fadeSeconds, voice.fadeDone + seconds);
    // Linear: from 1 to 0 over 2000 milliseconds, the gain after 0.5 seconds is 0.75. fadeDone is
    // capped at fadeSeconds, so the last step lands on fadeTo.
    voice.gain = voice.fadeFrom + (voice.fadeTo - voice.fadeFrom) * (voice.fadeDone / voice.fadeSeconds);
    voice.source->setVolume(volume(voice.gain));
    if (voice.fadeDone >= voice.fadeSeconds) voice.fadeSeconds = 0;
  }
  // Finished sounds give their device voice back.
  std::erase_if(voices_, [](const auto& v) { return !sounding(v.second); });
  // Comes after the finished voices are gone, so their samples start to count as idle in this same
  // update.
  letIdleSamplesGo(seconds);
}

}  // namespace sfml
