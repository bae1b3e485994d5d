#include "characters/save_sections.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "characters/char_record.h"

namespace characters {
namespace {

constexpr std::string_view kUser = "User";
constexpr std::array<std::string_view, 3> kSlots{"save1", "save2", "save3"};
constexpr std::array<std::string_view, 2> kUserKeys{"name", "maxRank"};

// Names of one length that differ in a single bit of a single letter.
bool oneBitApart(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  int differing = 0;
  for (std::size_t i = 0; i < a.size(); ++i) {
    const auto bits = static_cast<unsigned char>(a[i] ^ b[i]);
    if (bits == 0) continue;
    if (++differing > 1 || !std::has_single_bit(bits)) return false;
  }
  return differing == 1;
}

template <class Names>
bool nearMissOf(std::string_view name, const Names& names) {
  return std::any_of(names.begin(), names.end(), [&](std::string_view known) { return oneBitApart(name, known); });
}

template <class Names>
bool known(std::string_view name, const Names& names) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

bool numberReads(const engine::IniFile& ini, std::string_view section, std::string_view key) {
  return !std::isnan(ini.readReal(section, key, std::numeric_limits<double>::quiet_NaN()));
}

// Keys of other names are kept; a key one bit away from one of ours is one of ours, damaged.
template <class Names>
bool keysWhole(const engine::IniFile& ini, std::string_view section, const Names& ours) {
  const std::vector<std::string> keys = ini.keys(section);
  if (keys.empty()) return false;  // the writer never leaves a header on its own
  for (const std::string& key : keys) {
    if (!known(key, ours)) {
      if (nearMissOf(key, ours)) return false;
    } else if (key != "name" && !numberReads(ini, section, key)) {
      return false;  // every value of ours but the name is a number
    }
  }
  return true;
}

bool slotWhole(const engine::IniFile& ini, std::string_view section) {
  // A character whose name was cleared is an empty slot, whatever else the section still holds.
  if (ini.keyExists(section, "name") && ini.readString(section, "name", "").empty()) return true;
  const auto ours = saveOrderKeys();
  return keysWhole(ini, section, ours) &&
         std::all_of(ours.begin(), ours.end(), [&](std::string_view key) { return ini.keyExists(section, key); });
}

}  // namespace

bool sectionsReadWhole(const engine::IniFile& ini) {
  std::vector<std::string_view> ours(kSlots.begin(), kSlots.end());
  ours.push_back(kUser);
  for (const std::string& section : ini.sections()) {
    if (section == kUser) {
      if (!keysWhole(ini, section, kUserKeys)) return false;
    } else if (known(section, kSlots)) {
      if (!slotWhole(ini, section)) return false;
    } else if (nearMissOf(section, ours)) {
      return false;
    }
  }
  return true;
}

}  // namespace characters
