#pragma once
// The loaded copies: a screen's own copy of one character under the record's keys with a trailing
// underscore, and the one loader that fills them. Screens never change the record through them.

#include <string>
#include <string_view>

#include "characters/avatar_look.h"
#include "characters/char_record.h"
#include "rules/ranks.h"
#include "engine/instance.h"

namespace characters {

struct LoadedCopies : rules::RankTitleFields {
  std::string name_;
  int nation_ = 0;
  int skinTone_ = 0, avatarChin_ = 0, avatarEye_ = 0, avatarEyebrow_ = 0, avatarMouth_ = 0, avatarNose_ = 0,
      avatarHair_ = 0, avatarHairColour_ = 0, avatarShades_ = 0, avatarHat_ = 0;
  // Online these come as texts; they are read with the safe text-to-number rule, so a screen shows 0
  // for a text that is no number.
  int wins_ = 0, setWins_ = 0, wins500_ = 0, wins250_ = 0, gamesLost_ = 0, setsLost_ = 0, lost500_ = 0, lost250_ = 0,
      blocks_ = 0, blockWins_ = 0, loveGiven_ = 0, loveRecieved_ = 0, keyWins_ = 0;
  int score_ = 0;
  int rank_ = 1;

  void load(const CharRecord& r);
  AvatarLook look() const;
};

inline constexpr std::string_view kEmptySlotSprite = "sprite84";
inline constexpr std::string_view kFilledSlotSprite = "sprite83";

// Loads a character for the caller: from the save section ("save1" to "save3") in single play, from
// `charInfo` online. In `room4` the caller is a slot panel: it shows the empty or the filled slot, and
// a filled one gets its avatar and rank titles; the panel then adds its rank domino, for which this
// returns true. In `avatar_unlocks` the caller is the screen's avatar and takes the look.
bool script_initCharDsp(engine::Instance& caller, LoadedCopies& copies, std::string_view section);

}  // namespace characters
