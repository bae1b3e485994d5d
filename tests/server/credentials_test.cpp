/*
 * Feeds the functions that read an account's address and password digest both well-formed and
 * malformed text. Malformed input must come back as an empty optional or false, not as a best
 * guess, and Base64 is checked against the engine's own encoder.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/encoding.h"
#include "server/core/credentials.h"

namespace {

using namespace server;

TEST(Base64Decode, UndoesTheGamesEncoding) {
  // The last text gives its length, 3, because a string built from the literal alone would stop at
  // its leading zero byte and be empty.
  for (const std::string& text : std::vector<std::string>{"", "a", "ab", "abc", "ana@example.com", std::string("\x00\xff\x10", 3)})
    EXPECT_EQ(base64Decode(engine::base64Encode(text)), text) << text;
}

TEST(Base64Decode, RefusesEveryOtherSpelling) {
  // "YR==" differs from "YQ==" only in bits the padding leaves over: Q is 010000 and R is 010001,
  // so ignoring the last four bits would turn both into "a".
  for (const char* text : {"YQ", "YQ=", "Y===", "YR==", "YQ==YQ==", "Y Q=", "YQ=a", "!!!!", "YWJj\n"})
    EXPECT_FALSE(base64Decode(text)) << text;
}

TEST(PasswordDigest, IsThirtyTwoLowerCaseHexDigits) {
  EXPECT_EQ(md5Hex(""), "d47674ac2c7e54972b55dccb0338e717");
  EXPECT_EQ(md5Hex("c2VjcmV0MTI="), engine::md5Hex("c2VjcmV0MTI="));
  EXPECT_TRUE(isPasswordDigest("d47674ac2c7e54972b55dccb0338e717"));
  for (const char* text : {"D495655882F9D46F63A4F23FEACB0C09", "d46f25f9c3417c303ff53e50008a70c", "secret12", ""})
    EXPECT_FALSE(isPasswordDigest(text)) << text;
}

TEST(NormalisedEmail, KeepsTheGamesCharactersInLowerCase) {
  EXPECT_EQ(normalisedEmail("Ana.B_1@Example.COM"), "ana.b_1@example.com");
  EXPECT_EQ(normalisedEmail("no-at-sign"), std::nullopt);
  EXPECT_EQ(normalisedEmail("noatsign"), "noatsign");  // the game tests characters, not the shape
  for (const std::string& text : std::vector<std::string>{"", "a+b@x.com", "a b", std::string(255, 'a'), "\xc3\xa9@x.com"})
    EXPECT_FALSE(normalisedEmail(text)) << text;
}

}  // namespace
