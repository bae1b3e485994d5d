/*
 * Checks the Base64, MD5 and URL encoders of engine/encoding.h against tables of inputs and
 * expected text. Each call stands alone and shares no state with the others.
 */
#include "engine/encoding.h"

#include <gtest/gtest.h>

namespace {

struct Vector {
  std::string input, expected;
};

TEST(Encoding, Base64MatchesRfc4648) {
  // The inputs grow a byte at a time, so the final group passes through each padding case: two
  // signs, one and none.
  const std::vector<Vector> cases = {{"", ""},
                                     {"f", "Zg=="},
                                     {"fo", "Zm8="},
                                     {"foo", "Zm9v"},
                                     {"foob", "Zm9vYg=="},
                                     {"fooba", "Zm9vYmE="},
                                     {"foobar", "Zm9vYmFy"}};
  for (const auto& c : cases) EXPECT_EQ(engine::base64Encode(c.input), c.expected) << c.input;
  // The length is given because the text starts with a zero byte. The bits split into 0, 15, 63
  // and 62, which reach the last two characters of the alphabet, '/' and '+'.
  EXPECT_EQ(engine::base64Encode(std::string("\0\xff\xfe", 3)), "AP/+");
}

TEST(Encoding, Md5MatchesRfc1321) {
  // MD5 works on 64-byte blocks: the 62-character input spills its padding into a second block,
  // and the 80-character one fills more than a block by itself.
  const std::vector<Vector> cases = {
      {"", "d41d8cd98f00b204e9800998ecf8427e"},
      {"a", "0cc175b9c0f1b6a831c399e269772661"},
      {"abc", "900150983cd24fb0d6963f7d28e17f72"},
      {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
      {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
      {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
      {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
       "57edf4a22be3c955ac49da2e2107b67a"}};
  for (const auto& c : cases) EXPECT_EQ(engine::md5Hex(c.input), c.expected) << c.input;
}

TEST(Encoding, UrlEncodingKeepsOnlyUnreservedCharacters) {
  // A space becomes %20, not '+', and hex digits are upper case. Text outside ASCII is encoded
  // byte by byte, so a two-byte UTF-8 letter gives two escapes.
  const std::vector<Vector> cases = {{"", ""},
                                     {"AZaz09-_.~", "AZaz09-_.~"},
                                     {"a b", "a%20b"},
                                     {"me+you@mail.com", "me%2Byou%40mail.com"},
                                     {"a=1&b=2", "a%3D1%26b%3D2"},
                                     {"100%/?#", "100%25%2F%3F%23"},
                                     {"\xc3\xa9", "%C3%A9"}};
  for (const auto& c : cases) EXPECT_EQ(engine::urlEncode(c.input), c.expected) << c.input;
}

}  // namespace
