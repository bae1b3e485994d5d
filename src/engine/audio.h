#pragma once
// What the game plays sounds with. Sounds are named by the sound catalogue; a play returns a handle.

#include <string_view>

namespace engine {

using SoundHandle = int;  // 0 is no sound

class Audio {
 public:
  virtual ~Audio() = default;
  virtual SoundHandle play(std::string_view sound, bool loop) = 0;
  virtual void stop(SoundHandle handle) = 0;
  virtual void stopSound(std::string_view sound) = 0;  // every playing instance of it
  virtual void stopAll() = 0;
  virtual bool isPlaying(SoundHandle handle) = 0;
  virtual bool isSoundPlaying(std::string_view sound) = 0;
  virtual void setGain(SoundHandle handle, double gain, int milliseconds) = 0;  // 0 ms: at once
  virtual double lengthSeconds(std::string_view sound) = 0;
  // Called once per frame so fades and finished sounds advance.
  virtual void update(double seconds) = 0;
};

}  // namespace engine
