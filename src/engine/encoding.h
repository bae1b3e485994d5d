#pragma once
// Text encodings the game's web and server requests need.

#include <string>
#include <string_view>

namespace engine {

std::string base64Encode(std::string_view bytes);
// The MD5 digest of the bytes as 32 lower-case hexadecimal digits.
std::string md5Hex(std::string_view bytes);
// Percent-encodes every byte except letters, digits and "-_.~", for addresses and form bodies.
std::string urlEncode(std::string_view text);

}  // namespace engine
