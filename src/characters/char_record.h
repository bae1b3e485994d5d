#pragma once
// A character: name, nation, look, statistics, points within its rank and rank. The same 27 values
// travel in two orders: the wire order of the game server's slot lists and `charInfo`, and the save
// order in which a new character's save section is written. Every field name is its save-file key.

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "characters/avatar_look.h"
#include "engine/ini.h"

namespace characters {

struct CharRecord {
  std::string name;
  int nation = 0;
  int skinTone = 0, avatarChin = 0, avatarEye = 0, avatarEyebrow = 0, avatarMouth = 0, avatarNose = 0, avatarHair = 0,
      avatarHairColour = 0, avatarShades = 0, avatarHat = 0;
  int wins = 0, setWins = 0, wins500 = 0, wins250 = 0, gamesLost = 0, setsLost = 0, lost500 = 0, lost250 = 0,
      blocks = 0, blockWins = 0, loveGiven = 0, loveRecieved = 0, keyWins = 0;
  int score = 0;
  int rank = 1;

  // A slot whose name is empty holds no character, whatever else it holds.
  bool empty() const { return name.empty(); }
  AvatarLook look() const;
  void setLook(const AvatarLook& look);
  bool operator==(const CharRecord&) const = default;
};

inline constexpr int kRecordSize = 27;
// The most a statistic or a score is read as: far beyond any real career, and far enough below the
// largest int that the tally can still add a game to it.
inline constexpr int kMaxCount = 999'999'999;
inline constexpr int kNameWireIndex = 0;
inline constexpr int kNameSavePosition = 1;

// One number field: its key, where it sits in each order, the values it may hold and what a missing
// key reads as.
struct NumberField {
  std::string_view key;
  int CharRecord::*member;
  int wireIndex;
  int savePosition;
  int min, max;
  int fallback;
};

// The 26 number fields in wire order (indices 1 to 26).
inline constexpr std::array<NumberField, 26> kNumberFields{{
    {"nation", &CharRecord::nation, 1, 2, 0, 55, 0},
    {"skinTone", &CharRecord::skinTone, 2, 3, 0, 3, 0},
    {"avatarChin", &CharRecord::avatarChin, 3, 4, 0, 3, 0},
    {"avatarEye", &CharRecord::avatarEye, 4, 5, 0, 12, 0},
    {"avatarEyebrow", &CharRecord::avatarEyebrow, 5, 6, 0, 2, 0},
    {"avatarMouth", &CharRecord::avatarMouth, 6, 7, 0, 8, 0},
    {"avatarNose", &CharRecord::avatarNose, 7, 8, 0, 8, 0},
    {"avatarHair", &CharRecord::avatarHair, 8, 9, 0, 25, 0},
    {"avatarHairColour", &CharRecord::avatarHairColour, 9, 10, 0, 3, 0},
    {"avatarShades", &CharRecord::avatarShades, 10, 11, 0, 15, 0},
    {"avatarHat", &CharRecord::avatarHat, 11, 12, 0, 18, 0},
    {"wins", &CharRecord::wins, 12, 13, 0, kMaxCount, 0},
    {"setWins", &CharRecord::setWins, 13, 14, 0, kMaxCount, 0},
    {"wins500", &CharRecord::wins500, 14, 23, 0, kMaxCount, 0},
    {"wins250", &CharRecord::wins250, 15, 25, 0, kMaxCount, 0},
    {"gamesLost", &CharRecord::gamesLost, 16, 15, 0, kMaxCount, 0},
    {"setsLost", &CharRecord::setsLost, 17, 16, 0, kMaxCount, 0},
    {"lost500", &CharRecord::lost500, 18, 24, 0, kMaxCount, 0},
    {"lost250", &CharRecord::lost250, 19, 26, 0, kMaxCount, 0},
    {"blocks", &CharRecord::blocks, 20, 17, 0, kMaxCount, 0},
    {"blockWins", &CharRecord::blockWins, 21, 18, 0, kMaxCount, 0},
    {"loveGiven", &CharRecord::loveGiven, 22, 19, 0, kMaxCount, 0},
    {"loveRecieved", &CharRecord::loveRecieved, 23, 20, 0, kMaxCount, 0},
    {"keyWins", &CharRecord::keyWins, 24, 27, 0, kMaxCount, 0},
    {"score", &CharRecord::score, 25, 21, 0, kMaxCount, 0},
    // Online ranks go up to 14; single play never promotes past 12.
    {"rank", &CharRecord::rank, 26, 22, 1, 14, 1},
}};

// The keys of a save section in save order, name first.
std::array<std::string_view, kRecordSize> saveOrderKeys();

// A whole number from text: surrounding spaces are allowed, a fraction is dropped, and text that is
// not a number reads as 0. The result is clamped to [min, max].
int parseWholeNumber(std::string_view text, int min, int max);

// A real as a whole number within [min, max]: the fraction is dropped, and a value that is not finite reads as 0.
int clampWhole(double value, int min, int max);

// The 27 texts in wire order.
std::vector<std::string> toWire(const CharRecord& record);
// A slot list from the server. Missing texts read as the defaults; numbers are parsed safely and
// clamped to their field's range, so a damaged list can never ask for a look or rank that does not exist.
CharRecord fromWire(std::span<const std::string> texts);

// A save section; a missing section or key reads as its default and every number is clamped to its range.
// A save section holds a single-play character, so its rank never reads above the top titled rank.
CharRecord readSection(const engine::IniFile& ini, std::string_view section);
// Every key, in save order, as the creation of a character writes them.
void writeSection(engine::IniFile& ini, std::string_view section, const CharRecord& record);
// Only the keys whose values differ between the two, so a section keeps the keys it had.
void writeChanges(engine::IniFile& ini, std::string_view section, const CharRecord& before, const CharRecord& after);

}  // namespace characters
