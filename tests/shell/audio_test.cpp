/*
 * Runs the shell's sound scripts against a headless audio device that records what was started and
 * what still plays. The scripts share their state through the globals: playMusic and playSound
 * switch them on, musicPlaying blocks a second track, and currentSongId and currentSoundId name
 * what a stop must end. Where a sound has to be heard out before the next step, the tests read the
 * wait from alarms on the cursor mask, counted in frames at 60 a second.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "shell/busy_label.h"
#include "shell/cursor_mask.h"
#include "shell/music.h"
#include "shell/sound_effects.h"
#include "shell_world.h"

namespace {

using shell_testing::ShellWorld;

class Audio : public ::testing::Test {
 protected:
  ShellWorld s;
  void SetUp() override {
    // Registered before the world starts, because the rewind test goes to this room and looks for
    // the busy label in it.
    s.h.rooms.add("gameStyleSelect", [](engine::RoomBuilder& b) { b.place<shell::obj_loadLbl>(0, 0); });
    s.startIn("room_rules");
  }
  headless::Audio& audio() { return s.h.audio; }
  // Only looped sounds count as tracks, so effects and voice lines playing at the same time don't
  // disturb the number.
  int tracksPlaying() {
    return static_cast<int>(std::count_if(audio().playing.begin(), audio().playing.end(),
                                          [](const auto& p) { return p.second.loop; }));
  }
  shell::obj_cursorMask& mask() { return *s.w().findFirst<shell::obj_cursorMask>(); }
};

TEST_F(Audio, OneTrackAtATimeAndStartsDoNothingWhileOnePlays) {
  shell::script_MenuMusic(s.w());
  shell::script_ResultsMusic(s.w());
  shell::script_GameMusic(s.w());
  EXPECT_EQ(tracksPlaying(), 1);
  EXPECT_TRUE(audio().isSoundPlaying("Menus"));
  // Still 0: the refused game music must not pick a song either, or the number would no longer
  // match the track being heard.
  EXPECT_EQ(s.g().currentSong, 0);
  shell::script_StopMusic(s.w());
  EXPECT_EQ(s.g().musicPlaying, 0);
  EXPECT_EQ(s.g().currentSongId, 0);
  shell::script_GameMusic(s.w());
  EXPECT_GE(s.g().currentSong, 1);
  EXPECT_LE(s.g().currentSong, 6);
  EXPECT_TRUE(audio().isSoundPlaying("GameRoom" + std::to_string(s.g().currentSong)));
  EXPECT_EQ(tracksPlaying(), 1);
}

TEST_F(Audio, WithMusicOffNothingStarts) {
  s.g().playMusic = 0;
  shell::script_MenuMusic(s.w());
  shell::script_GameMusic(s.w());
  // A valid song number is set so that the change has something to play and only playMusic can
  // keep it silent.
  s.g().currentSong = 2;
  shell::script_ChangeMusic(s.w());
  EXPECT_EQ(tracksPlaying(), 0);
  EXPECT_EQ(s.g().musicPlaying, 0);
}

TEST_F(Audio, ChangingTheSongReplacesTheTrack) {
  shell::script_GameMusic(s.w());
  // Steps to the next of the six songs, wrapping round: 3 gives 4, 6 gives 1. The result always
  // differs from the song playing, so the check below can't pass on the old track.
  s.g().currentSong = s.g().currentSong % 6 + 1;
  shell::script_ChangeMusic(s.w());
  EXPECT_EQ(tracksPlaying(), 1);
  EXPECT_TRUE(audio().isSoundPlaying("GameRoom" + std::to_string(s.g().currentSong)));
}

TEST_F(Audio, AFadedTrackStillCountsAsPlaying) {
  shell::script_MenuMusic(s.w());
  shell::script_FadeMusic(s.w());
  // Fading only takes the gain to 0; the track keeps its entry and musicPlaying stays 1, which is
  // why the results music is refused until a real stop.
  EXPECT_EQ(audio().playing.at(s.g().currentSongId).gain, 0);
  shell::script_ResultsMusic(s.w());
  EXPECT_FALSE(audio().isSoundPlaying("results"));
  EXPECT_EQ(s.g().musicPlaying, 1);
}

TEST_F(Audio, EffectsPlayOnlyWhileSoundEffectsAreOn) {
  struct Case {
    void (*script)(engine::World&);
    int location;
    const char* sound;
  };
  // The domino sound depends on the location: 2 and 4 give the plain one, 1 and 5 the blanket one.
  const Case cases[] = {
      {shell::script_btnClick, 1, "sound_btnClick1"},   {shell::script_rankUp, 1, "sound_rankUp"},
      {shell::script_loveStamp, 1, "sound_loveStamp"},  {shell::script_switchDomino, 1, "sound_switchDom"},
      {shell::script_dominoSound, 2, "sound_dominoPlayed"}, {shell::script_dominoSound, 4, "sound_dominoPlayed"},
      {shell::script_dominoSound, 1, "sound_dominoPlayedBlanket"},
      {shell::script_dominoSound, 5, "sound_dominoPlayedBlanket"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sound);
    s.g().location = c.location;
    s.g().playSound = 1;
    audio().started.clear();
    c.script(s.w());
    EXPECT_EQ(audio().started, std::vector<std::string>{c.sound});
    s.g().playSound = 0;
    c.script(s.w());
    // The list isn't cleared between the two calls, so a size of 1 means the second call added
    // nothing.
    EXPECT_EQ(audio().started.size(), 1u);
  }
}

TEST_F(Audio, TheRewindTimesEnteringTheTableWithEffectsOnAndOff) {
  s.goTo("gameStyleSelect");
  shell::script_sndRewind(s.w());
  EXPECT_EQ(mask().alarmValue(shell::obj_cursorMask::kEnterTableTimer), 78);  // 1.3 seconds
  EXPECT_TRUE(shell::busyLabelShown(s.w()));
  EXPECT_TRUE(audio().isSoundPlaying("sound_rewind"));

  // The first half leaves the label shown, the alarm at 78 and the rewind in the started list, so
  // the room is entered again and the list cleared before the silent case.
  s.goTo("gameStyleSelect");
  s.g().playSound = 0;
  audio().started.clear();
  shell::script_sndRewind(s.w());
  EXPECT_EQ(mask().alarmValue(shell::obj_cursorMask::kEnterTableTimer), 2);
  EXPECT_FALSE(shell::busyLabelShown(s.w()));
  EXPECT_TRUE(audio().started.empty());
}

TEST_F(Audio, TheRadioNoiseTimesTheNextSong) {
  shell::script_GameMusic(s.w());
  shell::script_radioEffect(s.w());
  EXPECT_EQ(s.g().musicPlaying, 0);
  const std::string noise = audio().started.back();
  // The script may choose any of several noises, so the expected wait follows from the one it
  // started: 54, 72 or 90 frames, that is 0.9, 1.2 or 1.5 seconds.
  const int expected = noise == "sound_radioChange1" ? 54 : noise == "sound_radioChange2" ? 72 : 90;
  EXPECT_EQ(mask().alarmValue(shell::obj_cursorMask::kNextSongTimer), expected) << noise;
}

TEST_F(Audio, WithEffectsOffTheSongButtonsSwitchAfterTwoFramesWithoutNoise) {
  s.g().playSound = 0;
  shell::script_GameMusic(s.w());
  const int next = s.g().currentSong % 6 + 1;
  // The song buttons set the new number first; the script then only times the change to it.
  s.g().currentSong = next;
  shell::script_radioEffect(s.w());
  EXPECT_EQ(s.g().musicPlaying, 1);  // the old track plays on until the change
  s.h.frames(2);
  EXPECT_TRUE(audio().isSoundPlaying("GameRoom" + std::to_string(next)));
  EXPECT_EQ(tracksPlaying(), 1);
  EXPECT_TRUE(std::none_of(audio().started.begin(), audio().started.end(),
                           [](const std::string& n) { return n.rfind("sound_radio", 0) == 0; }));
}

TEST_F(Audio, AVoiceLineIsOnlyStoppedWhileSoundEffectsAreOn) {
  s.g().currentSoundId = audio().play("vo_gameWin", false);
  s.g().playSound = 0;
  shell::script_StopSound(s.w());
  EXPECT_TRUE(audio().isSoundPlaying("vo_gameWin"));
  s.g().playSound = 1;
  shell::script_StopSound(s.w());
  EXPECT_FALSE(audio().isSoundPlaying("vo_gameWin"));
  EXPECT_EQ(s.g().currentSoundId, 0);
}

TEST_F(Audio, ASoundOfUnknownLengthStillLetsTheNextStepCome) {
  // Without a length to go by, the wait is a short fixed one, the same two frames as a rewind with
  // effects off.
  EXPECT_EQ(shell::framesToHear(s.w(), "no_such_sound"), 2);
}

}  // namespace
