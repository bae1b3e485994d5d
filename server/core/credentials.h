#pragma once
// What the client sends to identify an account. The e-mail address travels as Base64, the password
// only as a digest (the MD5 of the Base64 of the password, 32 lower-case hex digits); the account
// service receives the password's Base64 once, at creation, and turns it into the same digest.

#include <optional>
#include <string>
#include <string_view>

namespace server {

// Strict standard Base64 (RFC 4648, padded): anything else, non-zero padding bits included, is refused,
// so that one text has exactly one spelling.
std::optional<std::string> base64Decode(std::string_view text);
std::string base64Encode(std::string_view bytes);

// What the game sends for a password typed into it: the MD5 hex of the password's Base64.
std::string passwordDigest(std::string_view password);

std::string md5Hex(std::string_view bytes);

// 32 lower-case hexadecimal digits.
bool isPasswordDigest(std::string_view text);

// The address as accounts are keyed: lower case, made only of the characters the game lets a player
// type (letters, digits, ".", "@", "_"), at most as many as a login can carry
// (protocol::kLongestLoginAddress). Nothing when the address breaks that.
std::optional<std::string> normalisedEmail(std::string_view address);

// The game's own rule for a new password: 6 to 25 letters or digits.
bool isAcceptablePassword(std::string_view password);

}  // namespace server
