#include "rules/character_names.h"

#include <algorithm>

#include "rules/ranks.h"

namespace rules {
namespace {

constexpr std::size_t kShortest = 2, kLongest = 8;

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isLetterOrDigit(char c) { return isDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
char upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Characters, not bytes: a letter outside ASCII counts once, so the letters rule names it.
std::size_t characterCount(std::string_view text) {
  return static_cast<std::size_t>(
      std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

bool sameLetters(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return upper(x) == upper(y); });
}

// A character may not pass for a rank: the titles of one word are kept for the ranks themselves.
bool isRankTitle(std::string_view name) {
  return std::any_of(RankTable.begin(), RankTable.end(), [&](const RankRow& row) {
    return row.title.find(' ') == std::string_view::npos && sameLetters(row.title, name);
  });
}

}  // namespace

std::string_view nameRefusal(std::string_view name) {
  const std::size_t length = characterCount(name);
  if (length < kShortest || length > kLongest) return kNameLengthRefusal;
  if (isDigit(name.front())) return kNameStartRefusal;
  if (!std::all_of(name.begin(), name.end(), isLetterOrDigit)) return kNameLettersRefusal;
  if (isRankTitle(name)) return kNameTakenRefusal;
  return {};
}

std::string storedName(std::string_view name) {
  std::string out(name);
  std::transform(out.begin(), out.end(), out.begin(), lower);
  if (!out.empty()) out.front() = upper(out.front());
  return out;
}

}  // namespace rules
