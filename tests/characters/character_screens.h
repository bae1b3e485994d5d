#pragma once
// The character slots and the avatar editor in single play, worked by pointer and keyboard as a player
// works them.

#include <string>
#include <vector>

#include "characters/char_record.h"
#include "characters/save_accesses.h"
#include "characters/save_file.h"
#include "common/settings.h"
#include "engine/world.h"
#include "support/harness.h"

namespace characters_testing {

// Where the screens put their controls, in room pixels.
struct Point {
  double x, y;
};
inline constexpr Point kSlotCentres[3] = {{136, 328}, {376, 328}, {616, 328}};
inline constexpr Point kRankDominoes[3] = {{136, 450}, {376, 450}, {616, 450}};
inline constexpr Point kNameField{860, 494};
inline constexpr Point kCreateButton{888, 340};
inline constexpr Point kFaceTab{342, 198};
inline constexpr Point kNationTab{512, 198};
inline constexpr Point kNationRightArrow{650, 412};
inline constexpr Point kNationLeftArrow{410, 412};
inline constexpr Point kEyeSelector{652, 508};
inline constexpr Point kHairSelector{652, 438};
inline constexpr Point kEyebrowSelector{464, 508};

class CharacterScreens {
 public:
  testing_support::Harness h;
  engine::World& world = *h.world;

  CharacterScreens() { world.globals.gameType = static_cast<int>(common::GameType::SinglePlayer); }

  void enter(const std::string& room) {
    h.start(room);
    h.frames(1);
  }
  void click(Point p) { h.click(p.x, p.y); }
  void clickTimes(Point p, int times) {
    for (int i = 0; i < times; ++i) click(p);
  }
  // Focuses the name field and types in place of what it held, as on a desktop.
  void typeName(const std::string& text) {
    click(kNameField);
    world.input.keyboardString.clear();
    for (const char c : text) world.input.typed(static_cast<unsigned char>(c));
    h.frames(1);
  }
  bool reaches(const std::string& room) {
    return h.until([&] { return world.room() == room; }, 5);
  }

  // The save file as the player's disk holds it, unscrambled; empty when there is none.
  std::string savedText() {
    const auto bytes = world.files.read(characters::kSaveFileName);
    return bytes ? characters::script_crypt(*bytes, common::settings::kSaveFileKey) : std::string{};
  }

  static characters::CharRecord character(const std::string& name, int nation, int rank) {
    characters::CharRecord r;
    r.name = name;
    r.nation = nation;
    r.rank = rank;
    r.avatarHair = 4;
    return r;
  }
};

}  // namespace characters_testing
