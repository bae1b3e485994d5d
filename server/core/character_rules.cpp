/*
 * Judges a requested character and builds its first record from the same message, and turns slot
 * keys into numbers. freshCharacterRecord() copies the nation and look values unchecked, so
 * creationRefusal() has to come first.
 */
#include "server/core/character_rules.h"

#include <algorithm>
#include <array>
#include <utility>

#include "rules/character_looks.h"
#include "server/core/character_fields.h"

namespace server {
namespace {

// Each look value of the message with how many choices it has; every value counts from 0.
std::array<std::pair<std::uint8_t, int>, 8> lookChoices(const protocol::MsgCreateChar& c) {
  return {{{c.skinTone, rules::kSkinTones},
           {c.avatarChin, rules::kHeadShapes},
           {c.avatarEye, rules::kEyes},
           {c.avatarEyebrow, rules::kEyebrows},
           {c.avatarMouth, rules::kMouths},
           {c.avatarNose, rules::kNoses},
           {c.avatarHair, rules::kHairStyles},
           {c.avatarHairColour, rules::kHairColours}}};
}

}  // namespace

std::string_view creationRefusal(const protocol::MsgCreateChar& character) {
  if (const std::string_view refusal = rules::nameRefusal(character.userName); !refusal.empty()) return refusal;
  // Nations count from 1, unlike the look values, so they are checked apart from them.
  if (character.nation < 1 || character.nation > rules::kNationCount) return kNotACharacter;
  const auto choices = lookChoices(character);
  // With n choices the values 0 to n - 1 pass; n itself is refused.
  const bool lookExists =
      std::all_of(choices.begin(), choices.end(), [](const auto& value) { return value.first < value.second; });
  return lookExists ? std::string_view{} : kNotACharacter;
}

protocol::CharRecordText freshCharacterRecord(const protocol::MsgCreateChar& character) {
  protocol::CharRecordText record;
  // Has to run before the assignments below, which overwrite some of these zeros. Fields the
  // message does not fill, such as the hat and the statistics, would otherwise stay empty texts
  // instead of numbers.
  for (const CharacterField& field : kCharacterFields) record.*field.member = "0";
  record.name = rules::storedName(character.userName);
  record.nation = std::to_string(character.nation);
  record.skinTone = std::to_string(character.skinTone);
  record.avatarChin = std::to_string(character.avatarChin);
  record.avatarEye = std::to_string(character.avatarEye);
  record.avatarEyebrow = std::to_string(character.avatarEyebrow);
  record.avatarMouth = std::to_string(character.avatarMouth);
  record.avatarNose = std::to_string(character.avatarNose);
  record.avatarHair = std::to_string(character.avatarHair);
  record.avatarHairColour = std::to_string(character.avatarHairColour);
  record.rank = "1";
  return record;
}

int slotFromKey(std::string_view key) {
  constexpr std::array<std::string_view, 3> kKeys{"slot1", "slot2", "slot3"};
  const auto found = std::find(kKeys.begin(), kKeys.end(), key);
  // "slot2" is found at index 1 and gives 1 + kFirstSlot = 2. The 0 for an unknown key lies below
  // kFirstSlot, so it cannot be confused with a slot.
  return found == kKeys.end() ? 0 : static_cast<int>(found - kKeys.begin()) + kFirstSlot;
}

}  // namespace server
