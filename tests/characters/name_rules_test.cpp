/*
 * Checks which names a player may give a character and which refusal a bad one gets. The rules run
 * in a fixed order, length, first character, permitted characters, names already taken, and the
 * first one broken gives the message. script_validateName passes that result on through the fields
 * of a NameCheck.
 */
#include "characters/name_rules.h"
#include "rules/character_names.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace characters;
using namespace rules;

struct NameCase {
  const char* name;
  std::string_view refusal;  // empty: accepted
};

class NameRules : public ::testing::TestWithParam<NameCase> {};

TEST_P(NameRules, TheFirstRuleBrokenGivesTheRefusal) {
  EXPECT_EQ(nameRefusal(GetParam().name), GetParam().refusal) << GetParam().name;
}

// Names of 2 to 8 characters pass, so "a1234567" is the longest kind accepted. "9" breaks two
// rules and gets the length refusal because that rule comes first. Taken names match whole and in
// any case: "DON" is refused but "Dons" is not.
INSTANTIATE_TEST_SUITE_P(
    Cases, NameRules,
    ::testing::Values(NameCase{"ab", ""}, NameCase{"Dons", ""}, NameCase{"lover", ""}, NameCase{"a1234567", ""},
                      NameCase{"", kNameLengthRefusal}, NameCase{"a", kNameLengthRefusal},
                      NameCase{"abcdefghi", kNameLengthRefusal},
                      // The length is counted in characters: a digit first still fails on its start.
                      NameCase{"1abc", kNameStartRefusal}, NameCase{"9", kNameLengthRefusal},
                      NameCase{"ab_c", kNameLettersRefusal}, NameCase{"ab c", kNameLettersRefusal},
                      NameCase{"ab$c", kNameLettersRefusal}, NameCase{"Zo\xC3\xAB", kNameLettersRefusal},
                      NameCase{"don", kNameTakenRefusal}, NameCase{"Don", kNameTakenRefusal},
                      NameCase{"DON", kNameTakenRefusal}, NameCase{"wutless", kNameTakenRefusal},
                      NameCase{"ChamPion", kNameTakenRefusal}, NameCase{"warlord", kNameTakenRefusal},
                      // The titles of two words cannot be typed as names at all.
                      NameCase{"Lion", ""}, NameCase{"Lover", ""}));

TEST(ValidateName, SetsTheRefusalOrMarksTheNameValid) {
  NameCheck check;
  // An object checked before may still hold an old message, and accepting a name has to clear it.
  check.errorMsg = "stale";
  script_validateName(check, "Marcus");
  EXPECT_EQ(check.errorMsg, "");
  EXPECT_EQ(check.isValid, 1);

  NameCheck refused;
  script_validateName(refused, "1st");
  EXPECT_EQ(refused.errorMsg, kNameStartRefusal);
  EXPECT_EQ(refused.isValid, 0);
}

}  // namespace
