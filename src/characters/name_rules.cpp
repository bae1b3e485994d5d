#include "characters/name_rules.h"

#include <algorithm>

#include "characters/rank_table.h"
#include "shell/text_helpers.h"

namespace characters {
namespace {

constexpr std::size_t kShortest = 2, kLongest = 8;

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isLetterOrDigit(char c) { return isDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// A character may not pass for a rank: the titles of one word are kept for the ranks themselves.
bool isRankTitle(std::string_view name) {
  const std::string upper = shell::upperCase(name);
  return std::any_of(RankTable.begin(), RankTable.end(), [&](const RankRow& row) {
    return row.title.find(' ') == std::string_view::npos && shell::upperCase(row.title) == upper;
  });
}

}  // namespace

std::string_view nameRefusal(std::string_view name) {
  const std::size_t length = shell::characterCount(name);
  if (length < kShortest || length > kLongest) return kNameLengthRefusal;
  if (isDigit(name.front())) return kNameStartRefusal;
  if (!std::all_of(name.begin(), name.end(), isLetterOrDigit)) return kNameLettersRefusal;
  if (isRankTitle(name)) return kNameTakenRefusal;
  return {};
}

void script_validateName(NameCheck& caller, std::string_view name) {
  caller.errorMsg = nameRefusal(name);
  if (caller.errorMsg.empty()) caller.isValid = 1;
}

}  // namespace characters
