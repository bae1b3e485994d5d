#pragma once
// The game's sounds on the machine's audio device. Effects are loaded whole and shared, and let go
// once none has played them for a while; entries the sound catalogue marks as music are streamed
// from their files. A sound that cannot be played is
// reported once; the game carries on silently,
// as it does on a machine with no sound device at all.

#include <SFML/Audio/SoundBuffer.hpp>
#include <SFML/Audio/SoundSource.hpp>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "engine/audio.h"

namespace sfml {

class Audio final : public engine::Audio {
 public:
  explicit Audio(std::filesystem::path soundFolder);

  engine::SoundHandle play(std::string_view sound, bool loop) override;
  void stop(engine::SoundHandle handle) override;
  void stopSound(std::string_view sound) override;
  void stopAll() override;
  bool isPlaying(engine::SoundHandle handle) override;
  bool isSoundPlaying(std::string_view sound) override;
  void setGain(engine::SoundHandle handle, double gain, int milliseconds) override;
  double lengthSeconds(std::string_view sound) override;
  void update(double seconds) override;

 private:
  struct Voice {
    std::string sound;
    std::unique_ptr<sf::SoundSource> source;
    double gain = 1, fadeFrom = 1, fadeTo = 1;
    double fadeSeconds = 0, fadeDone = 0;  // no fade while fadeSeconds is 0
  };
  const sf::SoundBuffer* buffer(const std::string& file);
  std::unique_ptr<sf::SoundSource> open(std::string_view sound, bool loop);
  void report(std::string_view sound, const std::string& why);
  static bool sounding(const Voice& voice);

  std::filesystem::path folder_;
  bool device_ = false;
  struct Samples {
    std::unique_ptr<sf::SoundBuffer> buffer;  // null: failed to load, and not tried again
    double idleSeconds = 0;                   // since a voice last played it
  };
  void letIdleSamplesGo(double seconds);
  std::map<std::string, Samples, std::less<>> buffers_;
  std::map<engine::SoundHandle, Voice> voices_;
  engine::SoundHandle next_ = 1;
  std::set<std::string, std::less<>> reported_;
};

}  // namespace sfml
