/*
 * Moves a character between its record, the wire texts and a save section, with kNumberFields as
 * the single description of each number's key, position and range. Readers start from a default
 * record and clamp every number on the way in; writers put out the values as they stand.
 */
#include "characters/char_record.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "rules/ranks.h"

namespace characters {

int clampWhole(double value, int min, int max) {
  if (!std::isfinite(value)) return std::clamp(0, min, max);
  // The clamp comes before the cast, since casting a double that does not fit an int is undefined.
  return static_cast<int>(std::clamp(std::trunc(value), static_cast<double>(min), static_cast<double>(max)));
}

AvatarLook CharRecord::look() const {
  return {skinTone,   avatarChin, avatarEye,        avatarEyebrow, avatarMouth,
          avatarNose, avatarHair, avatarHairColour, avatarShades,  avatarHat};
}

void CharRecord::setLook(const AvatarLook& l) {
  skinTone = l.skinTone, avatarChin = l.avatarChin, avatarEye = l.avatarEye, avatarEyebrow = l.avatarEyebrow;
  avatarMouth = l.avatarMouth, avatarNose = l.avatarNose, avatarHair = l.avatarHair;
  avatarHairColour = l.avatarHairColour, avatarShades = l.avatarShades, avatarHat = l.avatarHat;
}

std::array<std::string_view, kRecordSize> saveOrderKeys() {
  std::array<std::string_view, kRecordSize> keys{};
  keys[kNameSavePosition - 1] = "name";
  // Save positions count from 1 and wire indices from 0: wins500 has wire index 14 but save
  // position 23, so its key goes to keys[22].
  for (const NumberField& f : kNumberFields) keys[static_cast<std::size_t>(f.savePosition - 1)] = f.key;
  return keys;
}

int parseWholeNumber(std::string_view text, int min, int max) {
  const auto first = text.find_first_not_of(" \t");
  const auto last = text.find_last_not_of(" \t");
  // Text that is no number counts as 0 and is then clamped, so a field with the range 1 to 14 gets
  // 1.
  if (first == std::string_view::npos) return std::clamp(0, min, max);
  text = text.substr(first, last - first + 1);
  if (text.front() == '+') text.remove_prefix(1);
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be used up: "12abc" stops after the 2 and counts as 0, while "3.9" passes
  // and ends as 3.
  if (end != text.data() + text.size()) return std::clamp(0, min, max);
  if (error == std::errc::result_out_of_range) {
    // from_chars reports too large and too small alike, so a minus after the exponent sign tells
    // them apart: "1e-999" becomes 0, "1e999" max and "-1e999" min.
    const bool tiny = text.find_first_of("eE") != std::string_view::npos &&
                      text.find("-", text.find_first_of("eE")) != std::string_view::npos;
    if (tiny) return std::clamp(0, min, max);
    return text.front() == '-' ? min : max;
  }
  // A lone "+" gets this far: with the sign removed the text is empty, so the end check passes and
  // only the error shows it.
  if (error != std::errc{}) return std::clamp(0, min, max);
  // from_chars also accepts "inf" and "nan", which clampWhole turns into 0 before clamping.
  return clampWhole(value, min, max);
}

std::vector<std::string> toWire(const CharRecord& record) {
  std::vector<std::string> texts(kRecordSize);
  texts[kNameWireIndex] = record.name;
  for (const NumberField& f : kNumberFields)
    texts[static_cast<std::size_t>(f.wireIndex)] = std::to_string(record.*f.member);
  return texts;
}

CharRecord fromWire(std::span<const std::string> texts) {
  CharRecord record;
  if (texts.size() > kNameWireIndex) record.name = texts[kNameWireIndex];
  for (const NumberField& f : kNumberFields) {
    const auto index = static_cast<std::size_t>(f.wireIndex);
    // A short list fills only the fields it reaches: 13 texts give the name and the numbers from
    // nation to wins, and the rest keep their defaults.
    if (index < texts.size()) record.*f.member = parseWholeNumber(texts[index], f.min, f.max);
  }
  return record;
}

CharRecord readSection(const engine::IniFile& ini, std::string_view section) {
  CharRecord record;
  record.name = ini.readString(section, "name", "");
  for (const NumberField& f : kNumberFields)
    record.*f.member = clampWhole(ini.readReal(section, f.key, f.fallback), f.min, f.max);
  // The table allows ranks up to 14 for online characters, so the single-play limit has to be
  // applied here.
  record.rank = std::min(record.rank, rules::kTopRank);
  return record;
}

void writeSection(engine::IniFile& ini, std::string_view section, const CharRecord& record) {
  for (const std::string_view key : saveOrderKeys()) {
    if (key == "name") {
      ini.writeString(section, key, record.name);
      continue;
    }
    // Every key but "name" was taken from kNumberFields, so the search finds its field and the
    // result is used without an end check.
    const auto field =
        std::find_if(kNumberFields.begin(), kNumberFields.end(), [&](const NumberField& f) { return f.key == key; });
    ini.writeReal(section, key, record.*field->member);
  }
}

void writeChanges(engine::IniFile& ini, std::string_view section, const CharRecord& before, const CharRecord& after) {
  if (before.name != after.name) ini.writeString(section, "name", after.name);
  for (const NumberField& f : kNumberFields)
    if (before.*f.member != after.*f.member) ini.writeReal(section, f.key, after.*f.member);
}

}  // namespace characters
