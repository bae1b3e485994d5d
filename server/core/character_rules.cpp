#include "server/core/character_rules.h"

#include <algorithm>
#include <array>

#include "server/core/character_fields.h"

namespace server {
namespace {

constexpr int kNations = 55;

std::string clamped(int value, int highest) { return std::to_string(std::clamp(value, 0, highest)); }

}  // namespace

protocol::CharRecordText freshCharacterRecord(const NewCharacter& character) {
  protocol::CharRecordText record;
  for (const CharacterField& field : kCharacterFields) record.*field.member = "0";
  const protocol::AvatarLook& look = character.look;
  record.name = rules::storedName(character.name);
  record.nation = clamped(character.nation, kNations);
  record.skinTone = clamped(look.skinTone, 3);
  record.avatarChin = clamped(look.avatarChin, 3);
  record.avatarEye = clamped(look.avatarEye, 12);
  record.avatarEyebrow = clamped(look.avatarEyebrow, 2);
  record.avatarMouth = clamped(look.avatarMouth, 8);
  record.avatarNose = clamped(look.avatarNose, 8);
  record.avatarHair = clamped(look.avatarHair, 25);
  record.avatarHairColour = clamped(look.avatarHairColour, 3);
  record.rank = "1";
  return record;
}

int slotFromKey(std::string_view key) {
  constexpr std::array<std::string_view, 3> kKeys{"slot1", "slot2", "slot3"};
  const auto found = std::find(kKeys.begin(), kKeys.end(), key);
  return found == kKeys.end() ? 0 : static_cast<int>(found - kKeys.begin()) + kFirstSlot;
}

}  // namespace server
