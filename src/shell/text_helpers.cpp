/*
 * Changes case, groups digits, escapes and cuts texts without splitting a UTF-8 character. The
 * case and counting functions all step through a text with one decoder, which moves a byte
 * position forward and reports whether it read a whole sequence. Broken bytes pass through
 * unchanged and count as one character each, so no input stops a walk. The functions share no
 * state, and each returns a new value.
 */
#include "shell/text_helpers.h"

#include "engine/utf8.h"

namespace shell {
namespace {

bool continuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

struct Decoded {
  char32_t c;
  bool whole;  // false: a byte that starts no complete sequence, kept as it is
};

// Decodes the character at `at` and moves past it; a broken sequence is taken one byte at a time.
Decoded next(std::string_view text, std::size_t& at) {
  const auto lead = static_cast<unsigned char>(text[at]);
  // The lead byte tells how many continuation bytes follow; a stray continuation byte gets 0 and
  // comes back as not whole.
  const std::size_t extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
  ++at;
  if (extra == 0) return {lead, lead < 0x80};
  if (at + extra > text.size()) return {lead, false};
  // The mask keeps the payload bits of the lead. For C3 A9, extra is 1, so 0xC3 & 0x1F = 3, and (3
  // << 6) | 0x29 = 0xE9.
  char32_t c = lead & (0x3F >> extra);
  for (std::size_t k = 0; k < extra; ++k) {
    const auto byte = static_cast<unsigned char>(text[at + k]);
    // `at` has moved only past the lead here, so the next call starts at the byte that broke the
    // sequence.
    if (!continuation(byte)) return {lead, false};
    c = (c << 6) | (byte & 0x3F);
  }
  at += extra;
  return {c, true};
}


char32_t toUpper(char32_t c) {
  if (c >= 'a' && c <= 'z') return c - 32;
  if ((c >= 0xE0 && c <= 0xFE && c != 0xF7)) return c - 32;  // Latin-1 letters
  if (c == 0xFF) return 0x178;
  // The excluded code points have no case partner beside them, so the pair rule would turn them
  // into unrelated letters.
  if (c >= 0x100 && c <= 0x17F && c != 0x130 && c != 0x131 && c != 0x138 && c != 0x149 && c != 0x17F) {
    // Latin Extended-A pairs upper and lower case side by side; the block shifts parity at 0x139 and 0x179.
    const bool oddLower = (c >= 0x139 && c <= 0x148) || (c >= 0x179);
    const bool lower = oddLower ? (c % 2 == 0) : (c % 2 == 1);
    return lower ? c - 1 : c;
  }
  return c;
}

char32_t toLower(char32_t c) {
  if (c >= 'A' && c <= 'Z') return c + 32;
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 32;
  // Must come before the pair rule, which would make 0x179 of it; its lower case lies in Latin-1.
  if (c == 0x178) return 0xFF;
  if (c >= 0x100 && c <= 0x17F && c != 0x130 && c != 0x131 && c != 0x138 && c != 0x149 && c != 0x17F) {
    const bool oddLower = (c >= 0x139 && c <= 0x148) || (c >= 0x179);
    const bool upper = oddLower ? (c % 2 == 1) : (c % 2 == 0);
    return upper ? c + 1 : c;
  }
  return c;
}

template <class F>
std::string mapCharacters(std::string_view text, F&& change) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t at = 0; at < text.size();) {
    const Decoded d = next(text, at);
    if (d.whole) {
      engine::appendUtf8(out, change(d.c));
    } else {
      out += static_cast<char>(d.c);
    }
  }
  return out;
}

}  // namespace

std::string upperCase(std::string_view text) { return mapCharacters(text, toUpper); }
std::string lowerCase(std::string_view text) { return mapCharacters(text, toLower); }

std::string string_ucfirst(std::string_view text) {
  if (text.empty()) return {};
  const std::string lower = lowerCase(text);
  std::size_t at = 0;
  const Decoded first = next(lower, at);
  if (!first.whole) return lower;
  std::string out;
  engine::appendUtf8(out, toUpper(first.c));
  out.append(lower, at, std::string::npos);
  return out;
}

std::string script_numFormat(long long number) {
  const bool negative = number < 0;
  // Negating as unsigned keeps the smallest long long from overflowing.
  const std::string digits = std::to_string(negative ? -static_cast<unsigned long long>(number) : number);
  std::string out;
  for (std::size_t k = 0; k < digits.size(); ++k) {
    // With 1234567 the digits left are 6 at k = 1 and 3 at k = 4, giving 1,234,567; k > 0 prevents
    // a leading comma.
    if (k > 0 && (digits.size() - k) % 3 == 0) out += ',';
    out += digits[k];
  }
  return negative ? "-" + out : out;
}

std::string escapeHash(std::string_view typed) {
  std::string out;
  for (char c : typed) {
    if (c == '#') out += '\\';
    out += c;
  }
  return out;
}

std::string unescapeHash(std::string_view stored) {
  std::string out;
  for (std::size_t k = 0; k < stored.size(); ++k) {
    // Drops only the backslash; the "#" is added on the next pass. A backslash before anything
    // else stays.
    if (stored[k] == '\\' && k + 1 < stored.size() && stored[k + 1] == '#') continue;
    out += stored[k];
  }
  return out;
}

std::size_t characterCount(std::string_view text) {
  std::size_t n = 0;
  for (std::size_t at = 0; at < text.size(); ++n) next(text, at);
  return n;
}

std::string firstCharacters(std::string_view text, std::size_t count) {
  std::size_t at = 0;
  for (std::size_t n = 0; n < count && at < text.size(); ++n) next(text, at);
  return std::string(text.substr(0, at));
}

}  // namespace shell
