/*
 * Tests the lowest layer of the protocol, where WireReader takes bytes, numbers and strings from a
 * buffer and WireWriter appends them. A reader stops at its first problem and then reports either
 * an error or that it is incomplete, a difference callers need to decide between refusing input
 * and waiting for more. The writer reports problems by throwing EncodeError instead. Several tests
 * sit right at a limit, so that both the last accepted and the first refused value are fixed.
 */
#include <gtest/gtest.h>

#include <string>

#include "protocol/wire.h"

namespace {

using protocol::Bytes;
using protocol::EncodeError;
using protocol::EncodeProblem;
using protocol::Limits;
using protocol::ParseError;
using protocol::WireReader;
using protocol::WireWriter;

// The first limit caps the bytes of one string, the second the bytes of a whole message.
constexpr Limits kLimits{256, 1024};

Bytes zeroTerminated(const std::string& text) {
  Bytes bytes(text.begin(), text.end());
  bytes.push_back(0);
  return bytes;
}

// The error is compared only when value is empty, so the accepted cases leave it as {}.
struct NumberCase {
  std::string text;
  std::optional<int> value;  // nothing: the error below
  ParseError error;
};

class NumberStringTest : public testing::TestWithParam<NumberCase> {};

TEST_P(NumberStringTest, ReadsDecimalDigitsOnly) {
  const Bytes bytes = zeroTerminated(GetParam().text);
  WireReader in(bytes, kLimits);
  const int value = in.number();
  if (GetParam().value) {
    EXPECT_FALSE(in.stopped());
    EXPECT_EQ(value, *GetParam().value);
    // The position has to include the terminating zero: "111" ends at 4, not 3, or the next field
    // would start on the zero.
    EXPECT_EQ(in.position(), bytes.size());
  } else {
    EXPECT_EQ(in.error(), GetParam().error);
  }
}

// Nine digits is the limit, so 1000000000 is refused although it would fit in a 32-bit int. The
// 20-digit case exceeds even 64 bits and has to end as an error, not as a wrapped value. Leading
// zeros are accepted, signs and spaces are not.
INSTANTIATE_TEST_SUITE_P(
    Cases, NumberStringTest,
    testing::Values(NumberCase{"0", 0, {}}, NumberCase{"111", 111, {}}, NumberCase{"667", 667, {}},
                    NumberCase{"007", 7, {}}, NumberCase{"999999999", 999999999, {}},
                    NumberCase{"", std::nullopt, ParseError::NotANumber},
                    NumberCase{"abc", std::nullopt, ParseError::NotANumber},
                    NumberCase{"12a", std::nullopt, ParseError::NotANumber},
                    NumberCase{"-5", std::nullopt, ParseError::NotANumber},
                    NumberCase{"+5", std::nullopt, ParseError::NotANumber},
                    NumberCase{" 5", std::nullopt, ParseError::NotANumber},
                    NumberCase{"1.5", std::nullopt, ParseError::NotANumber},
                    NumberCase{"1000000000", std::nullopt, ParseError::NumberTooLarge},
                    NumberCase{"99999999999999999999", std::nullopt, ParseError::NumberTooLarge}));

struct Utf8Case {
  std::string bytes;
  bool valid;
};

class Utf8Test : public testing::TestWithParam<Utf8Case> {};

// Checks the validator and the reader on the same bytes, so the two cannot drift apart unnoticed.
TEST_P(Utf8Test, StringsMustBeWellFormed) {
  EXPECT_EQ(protocol::isValidUtf8(GetParam().bytes), GetParam().valid);
  const Bytes bytes = zeroTerminated(GetParam().bytes);
  WireReader in(bytes, kLimits);
  const std::string text = in.string();
  if (GetParam().valid) {
    EXPECT_EQ(text, GetParam().bytes);
  } else {
    EXPECT_EQ(in.error(), ParseError::InvalidUtf8);
  }
}

// The refused cases differ in kind, because a check of lead and continuation bytes alone would let
// some through. F4 90 80 80, for example, has the right shape but decodes to 0x110000, one past
// the last code point.
INSTANTIATE_TEST_SUITE_P(Cases, Utf8Test,
                         testing::Values(Utf8Case{"", true}, Utf8Case{"Ana", true}, Utf8Case{"Zo\xC3\xAB", true},
                                         Utf8Case{"\xE2\x82\xAC", true}, Utf8Case{"\xF0\x9F\x82\xA1", true},
                                         Utf8Case{"\xC3", false},              // cut short
                                         Utf8Case{"\x80", false},              // continuation without a lead
                                         Utf8Case{"\xC0\xAF", false},          // overlong
                                         Utf8Case{"\xED\xA0\x80", false},      // a surrogate
                                         Utf8Case{"\xF4\x90\x80\x80", false},  // beyond U+10FFFF
                                         Utf8Case{"\xFF", false}));

TEST(StringCapTest, AStringAtTheCapFitsAndOneByteMoreDoesNot) {
  // The cap counts the text without its zero, so this buffer is 257 bytes long and still fits.
  const Bytes atCap = zeroTerminated(std::string(256, 'a'));
  WireReader fits(atCap, kLimits);
  EXPECT_EQ(fits.string().size(), 256u);
  EXPECT_FALSE(fits.stopped());

  const Bytes overCap = zeroTerminated(std::string(257, 'a'));
  WireReader refused(overCap, kLimits);
  refused.string();
  EXPECT_EQ(refused.error(), ParseError::StringTooLong);
}

TEST(StringCapTest, AnOverlongStringIsRefusedBeforeItsEndArrives) {
  // There is no terminating zero, yet the result must be an error and not incomplete: 300 bytes
  // are already past the cap of 256, so more input could not make the string valid.
  const Bytes start(300, 'a');
  WireReader in(start, kLimits);
  in.string();
  EXPECT_EQ(in.error(), ParseError::StringTooLong);
}

TEST(WireReaderTest, RunningOutOfBytesIsIncompleteNotAnError) {
  const Bytes bytes = {7, 'A', 'n'};
  WireReader in(bytes, kLimits);
  EXPECT_EQ(in.byte(), 7);
  in.string();
  EXPECT_TRUE(in.incomplete());
  EXPECT_FALSE(in.error());
  // Stopping is permanent, so a decoder may read several fields in a row and check once at the
  // end; the values read after the stop are zeros.
  EXPECT_EQ(in.byte(), 0) << "a stopped reader reads nothing more";
}

TEST(WireReaderTest, RunningOutAtTheMessageCapIsMessageTooLong) {
  const Bytes bytes(16, 'a');
  // The string is well under its own cap, but the 16 bytes present already fill the message cap.
  // No further byte could be accepted, so this is an error and not a wait for more.
  WireReader in(bytes, Limits{256, 16});
  in.string();
  EXPECT_EQ(in.error(), ParseError::MessageTooLong);
}

struct RefusalCase {
  std::string text;
  EncodeProblem problem;
};

class EncodeRefusalTest : public testing::TestWithParam<RefusalCase> {};

TEST_P(EncodeRefusalTest, TheWriterRefusesWhatAReaderWouldRefuse) {
  Bytes bytes;
  WireWriter out(bytes);
  try {
    out.string(GetParam().text);
    // Reached only if string() did not throw. FAIL also returns from the test body.
    FAIL() << "no EncodeError";
  } catch (const EncodeError& error) {
    EXPECT_EQ(error.problem(), GetParam().problem);
  }
  // The writer has to check the whole string before it appends, or a refused string would leave
  // part of itself in the output.
  EXPECT_TRUE(bytes.empty()) << "nothing half-written";
}

// The explicit length 6 keeps the zero byte inside the first string; built from the literal alone,
// it would end after "Ana".
INSTANTIATE_TEST_SUITE_P(Cases, EncodeRefusalTest,
                         testing::Values(RefusalCase{std::string("Ana\0Bo", 6), EncodeProblem::StringHasZeroByte},
                                         RefusalCase{std::string(257, 'a'), EncodeProblem::StringTooLong},
                                         RefusalCase{"\xC3", EncodeProblem::InvalidUtf8}));

TEST(EncodeLimitTest, NumbersAndCountsOutOfRange) {
  Bytes bytes;
  WireWriter out(bytes);
  for (const int value : {-1, 1'000'000'000}) {
    EXPECT_THROW(out.number(value), EncodeError) << value;
  }
  EXPECT_THROW(out.count(256), EncodeError);
  out.count(255);
  out.number(444);
  // The refused calls before this left no bytes behind, and the writer stayed usable after them.
  EXPECT_EQ(bytes, (Bytes{255, '4', '4', '4', 0}));
}

}  // namespace
