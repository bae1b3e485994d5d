#pragma once
// The items option pages are made of: the captions, the on/off pairs that set one option each, and the
// arrows that step the table location and the tile set.

#include "common/global_state.h"
#include "shell/option_pages.h"

namespace shell {

// A caption picture with no behaviour.
class PageLabel : public obj_optParents {
 public:
  explicit PageLabel(const char* sprite) : sprite_(sprite) {}
  void create() override { sprite_index = sprite_; }

 private:
  const char* sprite_;
};
class object105 : public PageLabel {
 public:
  object105() : PageLabel("spr_lblSound") {}
};
class oGameVoiceLbl : public PageLabel {
 public:
  oGameVoiceLbl() : PageLabel("spr_lblVoice") {}
};
class object106 : public PageLabel {
 public:
  object106() : PageLabel("spr_lblMusic") {}
};
class object108 : public PageLabel {
 public:
  object108() : PageLabel("spr_lblLevel") {}
};
class obj_tileType : public PageLabel {
 public:
  obj_tileType() : PageLabel("spr_lblTileSet") {}
};
class object107 : public PageLabel {
 public:
  object107() : PageLabel("spr_lblPartners") {}
};
class object142 : public PageLabel {
 public:
  object142() : PageLabel("spr_lblLocation") {}
};
class object146 : public PageLabel {
 public:
  object146() : PageLabel("spr_lblRandomLocation") {}
};

using OptionField = int common::GlobalState::*;

// One half of an on/off pair: lit while its option holds `value`; a press (no click, whatever the
// modal lock) gives the option that value and lights this half alone.
class OptionSwitch : public obj_optParents {
 public:
  OptionSwitch(OptionField option, int value, const char* sprite) : option(option), value(value), sprite_(sprite) {}
  const OptionField option;
  const int value;
  void create() override;
  void press() override;

 protected:
  virtual bool mayChoose() const { return true; }
  virtual void chosen() {}

 private:
  const char* sprite_;
};

class obj_SoundOn : public OptionSwitch {
 public:
  obj_SoundOn() : OptionSwitch(&common::GlobalState::playSound, 1, "spr_switchOn") {}
};
class obj_SoundOff : public OptionSwitch {
 public:
  obj_SoundOff() : OptionSwitch(&common::GlobalState::playSound, 0, "spr_switchOff") {}
};
class obj_VoiceOn : public OptionSwitch {
 public:
  obj_VoiceOn() : OptionSwitch(&common::GlobalState::playVoice, 1, "spr_switchOn") {}
};
class obj_VoiceOff : public OptionSwitch {
 public:
  obj_VoiceOff() : OptionSwitch(&common::GlobalState::playVoice, 0, "spr_switchOff") {}
};
// Music on starts the menu track on the options screens; off stops any track.
class obj_MusicOn : public OptionSwitch {
 public:
  obj_MusicOn() : OptionSwitch(&common::GlobalState::playMusic, 1, "spr_switchOn") {}

 protected:
  void chosen() override;
};
class obj_MusicOff : public OptionSwitch {
 public:
  obj_MusicOff() : OptionSwitch(&common::GlobalState::playMusic, 0, "spr_switchOff") {}

 protected:
  void chosen() override;
};
// Partners are chosen here only in single play; online the room's host decides.
class TeamSwitch : public OptionSwitch {
 public:
  TeamSwitch(int value, const char* sprite) : OptionSwitch(&common::GlobalState::teamPlay, value, sprite) {}

 protected:
  bool mayChoose() const override;
};
class obj_TeamOn : public TeamSwitch {
 public:
  obj_TeamOn() : TeamSwitch(1, "spr_switchOn") {}
};
class obj_teamOff : public TeamSwitch {
 public:
  obj_teamOff() : TeamSwitch(0, "spr_switchOff") {}
};
class obj_aiEasy : public OptionSwitch {
 public:
  obj_aiEasy() : OptionSwitch(&common::GlobalState::gameDifficulty, 1, "spr_switchEasy") {}
};
class obj_aiHard : public OptionSwitch {
 public:
  obj_aiHard() : OptionSwitch(&common::GlobalState::gameDifficulty, 2, "spr_switchHard") {}
};
class obj_randomOn : public OptionSwitch {
 public:
  obj_randomOn() : OptionSwitch(&common::GlobalState::randomLocation, 1, "spr_switchOn") {}
};
class obj_randomOff : public OptionSwitch {
 public:
  obj_randomOff() : OptionSwitch(&common::GlobalState::randomLocation, 0, "spr_switchOff") {}
};

inline constexpr int kOfferedLocations = 4;
inline constexpr int kTileSets = 6;

// An arrow that steps an option through 1 to `count` by `step`, wrapping around; locked values are
// stepped onto like any other. Frame 1 while pressed; a release on it steps, in single play only.
class OptionStepper : public obj_optParents {
 public:
  OptionStepper(OptionField option, int step, int count, const char* sprite)
      : option(option), step(step), count(count), sprite_(sprite) {}
  const OptionField option;
  const int step;
  const int count;
  void create() override;
  void press() override;
  void releaseAnywhere() override;
  void release() override;

 private:
  const char* sprite_;
};
class obj_roomDec : public OptionStepper {
 public:
  obj_roomDec() : OptionStepper(&common::GlobalState::location, -1, kOfferedLocations, "spr_arrowLeft") {}
};
class obj_roomInc : public OptionStepper {
 public:
  obj_roomInc() : OptionStepper(&common::GlobalState::location, 1, kOfferedLocations, "spr_arrowRight") {}
};
class obj_tileDec : public OptionStepper {
 public:
  obj_tileDec() : OptionStepper(&common::GlobalState::tileSet, -1, kTileSets, "spr_arrowLeft") {}
};
class obj_tileInc : public OptionStepper {
 public:
  obj_tileInc() : OptionStepper(&common::GlobalState::tileSet, 1, kTileSets, "spr_arrowRight") {}
};

// `value` moved by `step` within 1 to `count`, wrapping around; a value outside the range starts at 1.
int steppedValue(int value, int step, int count);

}  // namespace shell
