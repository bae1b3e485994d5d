#pragma once
// The in-match overlay: the table's options button opens two panels over the running match, the left
// one naming the game style and the play mode with the sound and voice switches, the right one typing
// the song title with the music switch and the song buttons. While it is open the table's own controls
// are frozen; the match itself goes on.

#include <string>

#include "common/global_state.h"
#include "engine/instance.h"
#include "engine/room.h"
#include "shell/options_controls.h"
#include "table/overlay_title.h"

namespace shell {
struct ShellExtensions;
}

namespace table {

struct MatchHooks;

inline constexpr int kOverlayCloseFrames = 2;
inline constexpr double kOverlayItemScale = 0.8;

// Timers of the panels.
namespace overlay_timer {
inline constexpr int kClose = 0, kRestartTyping = 1;
}

bool overlayOpen(engine::World& world);

class obj_optBtn : public engine::Instance {
 public:
  void create() override;
  void press() override;
  void releaseAnywhere() override;
  void release() override;
};

// What both panels share: they stand under the options button, hold the modal lock while open and
// take their switches with them when they go.
class OverlayPanel : public engine::Instance {
 public:
  void beginStep() override;
  void destroy() override;
  void alarm(int timer) override;

 protected:
  // Under the table view's top, at its left or its right side.
  void openAt(const char* sprite, bool rightSide);
  void drawWithCaptions(const std::string& first, const std::string& second);
};

class obj_gameOptions : public OverlayPanel {
 public:
  std::string styleText;
  std::string partnerText;
  void create() override;
  void draw() override;
};

class obj_gameOptions2 : public OverlayPanel {
 public:
  std::string caption = "Now Playing";
  TitleTyping title;
  void create() override;
  void endStep() override;
  void alarm(int timer) override;
  void draw() override;
};

// The switches show frame 1 for on; a press turns the option over, whatever the modal lock.
class OverlaySwitch : public shell::obj_optParents {
 public:
  explicit OverlaySwitch(shell::OptionField option) : option(option) {}
  const shell::OptionField option;
  void create() override;
  void press() override;

 protected:
  virtual void turned(bool /*on*/) {}
};
class obj_SoundOnGR : public OverlaySwitch {
 public:
  obj_SoundOnGR() : OverlaySwitch(&common::GlobalState::playSound) {}
};
class obj_VoiceOnGR : public OverlaySwitch {
 public:
  obj_VoiceOnGR() : OverlaySwitch(&common::GlobalState::playVoice) {}
};
// On, it plays the chosen song from its start, or draws one when none was chosen yet; off, it stops.
class obj_MusicOnGR : public OverlaySwitch {
 public:
  obj_MusicOnGR() : OverlaySwitch(&common::GlobalState::playMusic) {}

 protected:
  void turned(bool on) override;
};

// Steps the table song by `step` while music plays during a game; both buttons rest until the new song
// has started.
class SongButton : public shell::obj_optParents {
 public:
  explicit SongButton(int step) : step(step) {}
  const int step;
  int waitForEffect = 0;
  void create() override;
  void press() override;
  void releaseAnywhere() override;
  void release() override;
};
class obj_NextSong : public SongButton {
 public:
  obj_NextSong() : SongButton(1) {}
};
class obj_PrevSong : public SongButton {
 public:
  obj_PrevSong() : SongButton(-1) {}
};

// The turn box inside the magnified view.
class obj_magnifyTurn : public engine::Instance {
 public:
  void draw() override;
};

// The turn box's place from the magnified view's corner and its angle, for seat 1 to 4.
struct TurnBoxPlace {
  double x, y, angle;
};
TurnBoxPlace magnifiedTurnBox(int seat);

// Places the options button in the table room.
void placeOverlay(engine::RoomBuilder& room);
// The controller creates the turn box at a match start; the song buttons hear of a new song.
void installOverlayHooks(MatchHooks& hooks, shell::ShellExtensions& shell);

}  // namespace table
