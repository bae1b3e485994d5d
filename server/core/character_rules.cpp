#include "server/core/character_rules.h"

#include <algorithm>
#include <array>

#include "server/core/character_fields.h"

namespace server {
namespace {

constexpr std::size_t kShortestName = 2, kLongestName = 8;
constexpr int kNations = 55;

// The one-word rank titles: no character may pass for a rank.
constexpr std::array<std::string_view, 10> kRankTitles{"WUTLESS", "DISHWASHER", "AMATEUR", "TALAWAH", "SHOTTA",
                                                        "HOTSTEPPA", "CHAMPION", "GENERAL", "WARLORD", "DON"};

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isLetterOrDigit(char c) { return isDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
char upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

std::string clamped(int value, int highest) { return std::to_string(std::clamp(value, 0, highest)); }

}  // namespace

std::string_view characterNameRefusal(std::string_view name) {
  if (name.size() < kShortestName || name.size() > kLongestName) return "Name must be 2-8#letters or numbers";
  if (isDigit(name.front())) return "Name Must#start with#a letter";
  if (!std::all_of(name.begin(), name.end(), isLetterOrDigit)) return "Only letters or#numbers allowed";
  std::string shouted(name);
  std::transform(shouted.begin(), shouted.end(), shouted.begin(), upper);
  if (std::find(kRankTitles.begin(), kRankTitles.end(), shouted) != kRankTitles.end())
    return "Character name#not allowed";
  return {};
}

std::string storedCharacterName(std::string_view name) {
  std::string out(name);
  std::transform(out.begin(), out.end(), out.begin(), lower);
  if (!out.empty()) out.front() = upper(out.front());
  return out;
}

protocol::CharRecordText freshCharacterRecord(const NewCharacter& character) {
  protocol::CharRecordText record;
  for (const CharacterField& field : kCharacterFields) record.*field.member = "0";
  const protocol::AvatarLook& look = character.look;
  record.name = storedCharacterName(character.name);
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
