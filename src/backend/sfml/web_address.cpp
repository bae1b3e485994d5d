#include "backend/sfml/web_address.h"

#include <algorithm>
#include <cctype>

namespace sfml {
namespace {

bool startsWithNoCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() &&
         std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
           // tolower is undefined for negative values, which a plain char can hold.
           return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
         });
}

}  // namespace

bool isWebAddress(std::string_view url) {
  const bool web = startsWithNoCase(url, "https://") || startsWithNoCase(url, "http://");
  // Without "//" the sum wraps round to 1, but web is then false and the index goes unused.
  const std::size_t hostStart = url.find("//") + 2;
  const bool hasHost = web && hostStart < url.size() && url[hostStart] != '/';
  const bool clean = std::none_of(url.begin(), url.end(), [](char c) {
    const auto u = static_cast<unsigned char>(c);
    return u < 0x20 || u == 0x7F;
  });
  return hasHost && clean;
}

}  // namespace sfml
