/*
 * Turns strings, decimal numbers and counts into wire bytes and reads them back under size caps.
 * The writer throws before it adds any byte of a field that breaks a limit. Numbers pass through
 * the string routine in both directions, so they share its checks. The reader moves a position
 * through a view cut at the message cap and keeps its first stop, either an error or a need for
 * more bytes; after that, reads yield empty values.
 */
#include "protocol/wire.h"

#include <algorithm>
#include <charconv>

namespace protocol {

namespace {

const char* explain(EncodeProblem problem) {
  switch (problem) {
    case EncodeProblem::StringHasZeroByte: return "string holds a zero byte";
    case EncodeProblem::StringTooLong: return "string longer than allowed";
    case EncodeProblem::InvalidUtf8: return "string is not valid UTF-8";
    case EncodeProblem::NumberOutOfRange: return "number is negative or too large";
    case EncodeProblem::TooManyRecords: return "more than 255 records";
    case EncodeProblem::SlotOutOfRange: return "character slot is not 1, 2 or 3";
  }
  return "unknown problem";
}

// Nine digits, the most that WireReader::number accepts (kMaxNumberDigits).
constexpr int kLargestNumber = 999'999'999;

// The length of the UTF-8 sequence that starts with this byte and the smallest value it may encode
// (shorter sequences for smaller values are overlong, and refused).
struct SequenceStart {
  int length;
  char32_t smallest;
};

std::optional<SequenceStart> sequenceStart(unsigned char lead) {
  if (lead < 0x80) return SequenceStart{1, 0};
  if ((lead & 0xE0) == 0xC0) return SequenceStart{2, 0x80};
  if ((lead & 0xF0) == 0xE0) return SequenceStart{3, 0x800};
  if ((lead & 0xF8) == 0xF0) return SequenceStart{4, 0x10000};
  // Continuation bytes (0x80 to 0xBF) and bytes from 0xF8 up cannot start a sequence.
  return std::nullopt;
}

}  // namespace

EncodeError::EncodeError(EncodeProblem problem) : std::invalid_argument(explain(problem)), problem_(problem) {}

bool isValidUtf8(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const auto start = sequenceStart(lead);
    if (!start || i + start->length > text.size()) return false;
    // The shift leaves the payload bits of the lead byte: 0x1F, 0x0F or 0x07 for lengths 2, 3 and
    // 4. For C3 A9 the lead gives 3, and the loop makes it (3 << 6) | 0x29 = 0xE9.
    char32_t value = start->length == 1 ? lead : lead & (0x7F >> start->length);
    for (int k = 1; k < start->length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      if ((next & 0xC0) != 0x80) return false;
      value = (value << 6) | (next & 0x3F);
    }
    // Refuses overlong forms (C0 80 decodes to 0, below 0x80), values past the end of Unicode, and
    // surrogates.
    if (value < start->smallest || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return false;
    i += start->length;
  }
  return true;
}

void WireWriter::string(std::string_view text) {
  if (text.find('\0') != std::string_view::npos) throw EncodeError(EncodeProblem::StringHasZeroByte);
  if (text.size() > kMaxStringBytes) throw EncodeError(EncodeProblem::StringTooLong);
  if (!isValidUtf8(text)) throw EncodeError(EncodeProblem::InvalidUtf8);
  out_.insert(out_.end(), text.begin(), text.end());
  out_.push_back(0);
}

void WireWriter::number(int value) {
  if (value < 0 || value > kLargestNumber) throw EncodeError(EncodeProblem::NumberOutOfRange);
  string(std::to_string(value));
}

void WireWriter::count(std::size_t records) {
  // Must come before the cast, which would turn 256 records into a count of 0.
  if (records > 255) throw EncodeError(EncodeProblem::TooManyRecords);
  byte(static_cast<std::uint8_t>(records));
}

WireReader::WireReader(std::span<const std::uint8_t> data, const Limits& limits)
    : view_(data.first(std::min(data.size(), limits.maxMessageBytes))),
      viewEndsAtCap_(data.size() >= limits.maxMessageBytes),
      maxStringBytes_(limits.maxStringBytes),
      maxMessageBytes_(limits.maxMessageBytes) {}

void WireReader::fail(ParseError error) {
  // The first stop wins, so a later failure cannot replace an earlier error or turn "incomplete"
  // into one.
  if (!stopped()) error_ = error;
}

void WireReader::needMore(std::size_t resumeAt) {
  // Bytes past the cap would make the message too long, so running out there is final.
  if (viewEndsAtCap_) {
    fail(ParseError::MessageTooLong);
    return;
  }
  incomplete_ = true;
  // An attempt with the full cap of bytes is final either way, so waiting for more than that gains
  // nothing.
  resumeAt_ = std::min(resumeAt, maxMessageBytes_);
}

bool WireReader::available(std::size_t bytes) {
  if (stopped()) return false;
  if (position_ + bytes <= view_.size()) return true;
  needMore(position_ + bytes);
  return false;
}

std::uint8_t WireReader::byte() {
  if (!available(1)) return 0;
  return view_[position_++];
}

std::string WireReader::string() {
  if (stopped()) return {};
  // The zero byte may stand at most maxStringBytes_ after the start: that string is exactly at the cap.
  const std::size_t searchEnd = std::min(view_.size(), position_ + maxStringBytes_ + 1);
  const auto begin = view_.begin() + static_cast<std::ptrdiff_t>(position_);
  const auto end = view_.begin() + static_cast<std::ptrdiff_t>(searchEnd);
  const auto zero = std::find(begin, end, std::uint8_t{0});
  if (zero == end) {
    // A full window without a zero is too long; a shorter one may still be completed. At position
    // 10 with a cap of 256 the window ends at 267: 267 bytes without a zero fail, while 100 bytes
    // ask to resume at 267.
    if (searchEnd == position_ + maxStringBytes_ + 1) {
      fail(ParseError::StringTooLong);
    } else {
      needMore(position_ + maxStringBytes_ + 1);
    }
    return {};
  }
  std::string text(begin, zero);
  if (!isValidUtf8(text)) {
    fail(ParseError::InvalidUtf8);
    return {};
  }
  // Moves past the text and its zero, and only once the string has been accepted.
  position_ += text.size() + 1;
  return text;
}

int WireReader::number() {
  const std::string text = string();
  if (stopped()) return 0;
  if (text.empty() || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    fail(ParseError::NotANumber);
    return 0;
  }
  if (text.size() > static_cast<std::size_t>(kMaxNumberDigits)) {
    fail(ParseError::NumberTooLarge);
    return 0;
  }
  int value = 0;
  // At most nine digits are left here, so the conversion cannot overflow and its result needs no
  // check. Leading zeros are accepted: "007" reads as 7.
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

}  // namespace protocol
