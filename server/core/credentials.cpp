/*
 * Turns passwords and e-mail addresses into the forms the server compares. A password's digest is
 * the MD5, in lowercase hex, of its Base64 text, and isPasswordDigest() accepts exactly that
 * shape. base64Decode() is strict and returns nothing for malformed text.
 */
#include "server/core/credentials.h"

#include <openssl/evp.h>

#include <algorithm>
#include <array>

#include "protocol/client_messages.h"

namespace server {
namespace {

constexpr std::string_view kBase64Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::size_t kShortestPassword = 6, kLongestPassword = 25;

bool isAsciiLetterOrDigit(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }

int base64Value(char c) {
  const std::size_t at = kBase64Alphabet.find(c);
  return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

}  // namespace

std::optional<std::string> base64Decode(std::string_view text) {
  // Empty text passes and decodes to an empty string, not to nullopt.
  if (text.size() % 4 != 0) return std::nullopt;
  std::string out;
  out.reserve(text.size() / 4 * 3);
  for (std::size_t group = 0; group < text.size(); group += 4) {
    const bool last = group + 4 == text.size();
    const std::string_view quad = text.substr(group, 4);
    const std::size_t padding = last ? static_cast<std::size_t>(std::count(quad.begin(), quad.end(), '=')) : 0;
    // Padding is counted in the last group alone, so an "=" in an earlier group is refused here.
    // Within the last group it must stand at the end: "T=Q=" has two, but the first is at index 1,
    // before 4 - 2.
    if (padding > 2 || quad.find('=') < 4 - padding) return std::nullopt;
    unsigned bits = 0;
    for (std::size_t i = 0; i < 4 - padding; ++i) {
      const int value = base64Value(quad[i]);
      if (value < 0) return std::nullopt;
      // Four values of 6 bits fill 24 bits from the top, which are then cut into bytes.
      bits |= static_cast<unsigned>(value) << (18 - 6 * i);
    }
    const std::size_t bytes = 3 - padding;
    // Bits that belong to no whole byte must be zero, so each byte string has one accepted text.
    // "TQ==" gives "M", while "TR==" leaves a bit set and is refused.
    if ((bits & ((1u << (8 * (3 - bytes))) - 1)) != 0) return std::nullopt;
    for (std::size_t i = 0; i < bytes; ++i) out.push_back(static_cast<char>((bits >> (16 - 8 * i)) & 0xFF));
  }
  return out;
}

std::string base64Encode(std::string_view bytes) {
  std::string out;
  out.reserve((bytes.size() + 2) / 3 * 4);
  for (std::size_t i = 0; i < bytes.size(); i += 3) {
    const std::size_t n = std::min<std::size_t>(3, bytes.size() - i);
    unsigned bits = 0;
    // Without the cast to unsigned char, a byte from 0x80 up could turn negative and spill into
    // its neighbours' bits.
    for (std::size_t k = 0; k < n; ++k) bits |= static_cast<unsigned>(static_cast<unsigned char>(bytes[i + k])) << (16 - 8 * k);
    // n bytes need n + 1 characters, and "=" fills the rest: one byte gives two characters and
    // "==".
    for (std::size_t k = 0; k < 4; ++k) out.push_back(k <= n ? kBase64Alphabet[(bits >> (18 - 6 * k)) & 0x3F] : '=');
  }
  return out;
}

std::string passwordDigest(std::string_view password) { return md5Hex(base64Encode(password)); }

std::string md5Hex(std::string_view bytes) {
  std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
  unsigned int length = 0;
  EVP_Digest(bytes.data(), bytes.size(), digest.data(), &length, EVP_md5(), nullptr);
  constexpr std::string_view kHex = "0123456789abcdef";
  std::string out;
  for (unsigned int i = 0; i < length; ++i) {
    out.push_back(kHex[digest[i] >> 4]);
    out.push_back(kHex[digest[i] & 0xF]);
  }
  return out;
}

bool isPasswordDigest(std::string_view text) {
  return text.size() == 32 &&
         std::all_of(text.begin(), text.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

std::optional<std::string> normalisedEmail(std::string_view address) {
  if (address.empty() || address.size() > protocol::kLongestLoginAddress) return std::nullopt;
  std::string out;
  for (const char c : address) {
    if (!isAsciiLetterOrDigit(c) && c != '.' && c != '@' && c != '_') return std::nullopt;
    out.push_back(c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c);
  }
  return out;
}

bool isAcceptablePassword(std::string_view password) {
  return password.size() >= kShortestPassword && password.size() <= kLongestPassword &&
         std::all_of(password.begin(), password.end(), isAsciiLetterOrDigit);
}

}  // namespace server
