// The sound device here is OpenAL's null output: it plays in real time without hardware, so these
// tests run on any machine.

#include "backend/sfml/audio.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <thread>

#include "common/sprite_catalog.h"

namespace {

// Before anything in the program opens a sound device; a device the caller chose is kept.
const bool kNullSoundDevice = setenv("ALSOFT_DRIVERS", "null", 0) == 0;

constexpr const char* kEffect = "sound_btnClick1";
constexpr const char* kMusic = "Menus";

struct SoundDevice : ::testing::Test {
  std::unique_ptr<sfml::Audio> audio;

  void SetUp() override {
    ASSERT_TRUE(kNullSoundDevice);
    const char* data = std::getenv("DOMINOES_DATA_DIR");
    if (!data || !std::filesystem::is_directory(std::filesystem::path(data) / "sounds")) GTEST_SKIP() << "no sounds";
    const common::SoundInfo* effect = common::findSound(kEffect);
    const common::SoundInfo* music = common::findSound(kMusic);
    if (!effect || effect->music || !music || !music->music) GTEST_SKIP() << "the catalogue lacks the sounds used here";
    audio = std::make_unique<sfml::Audio>(std::filesystem::path(data) / "sounds");
  }

  // Advances the audio a frame at a time until the sound stops; false if it still plays after the limit.
  bool endsWithin(engine::SoundHandle sound, std::chrono::milliseconds limit) {
    const auto until = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < until) {
      audio->update(1.0 / 60);
      if (!audio->isPlaying(sound)) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(16));
    }
    return false;
  }
};

TEST_F(SoundDevice, AnEffectPlaysOnceAndFinishes) {
  const engine::SoundHandle click = audio->play(kEffect, false);
  ASSERT_NE(click, 0);
  EXPECT_TRUE(audio->isPlaying(click));
  EXPECT_TRUE(audio->isSoundPlaying(kEffect));
  EXPECT_TRUE(endsWithin(click, std::chrono::seconds(3)));
  EXPECT_FALSE(audio->isSoundPlaying(kEffect));
}

TEST_F(SoundDevice, LoopedMusicPlaysOnUntilStoppedAndEveryInstanceStopsByName) {
  const engine::SoundHandle first = audio->play(kMusic, true);
  const engine::SoundHandle second = audio->play(kMusic, true);
  const engine::SoundHandle click = audio->play(kEffect, true);
  audio->setGain(first, 0.2, 500);  // a fade leaves it playing
  for (int frame = 0; frame < 60; ++frame) audio->update(1.0 / 60);
  EXPECT_TRUE(audio->isPlaying(first));
  EXPECT_TRUE(audio->isPlaying(second));
  audio->stopSound(kMusic);
  EXPECT_FALSE(audio->isSoundPlaying(kMusic));
  EXPECT_TRUE(audio->isPlaying(click));
  audio->stop(click);
  EXPECT_FALSE(audio->isPlaying(click));
}

TEST_F(SoundDevice, UnknownSoundsAndHandlesAreHarmless) {
  EXPECT_EQ(audio->play("no_such_sound", false), 0);
  EXPECT_FALSE(audio->isPlaying(0));
  EXPECT_FALSE(audio->isPlaying(12345));
  audio->stop(12345);
  audio->setGain(12345, 0.5, 100);
  EXPECT_EQ(audio->lengthSeconds("no_such_sound"), 0);
  EXPECT_GT(audio->lengthSeconds(kMusic), 1);
  audio->play(kMusic, true);
  audio->stopAll();
  EXPECT_FALSE(audio->isSoundPlaying(kMusic));
}

}  // namespace
