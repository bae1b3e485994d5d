/*
 * Checks which strings sfml::isWebAddress lets through: http or https in either case, with a host
 * and no control characters.
 */
#include "backend/sfml/web_address.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct AddressCase {
  std::string url;
  bool opens;
};

TEST(WebAddress, OnlyWebPagesReachTheBrowserLauncher) {
  // The last row gives its length, 21, to keep the NUL after the 20 characters of the address;
  // without it the string would end there and be a valid address.
  const AddressCase cases[] = {
      {"https://127.0.0.1:8443/privacy.html", true},
      {"http://example.org/", true},
      {"HTTPS://example.org/share?text=a%20b", true},
      {"", false},
      {"https://", false},
      {"https:///etc/passwd", false},
      {"file:///etc/passwd", false},
      {"/usr/bin/xterm", false},
      {"--help", false},  // the launcher would read it as an option
      {"javascript:alert(1)", false},
      {std::string("https://example.org/\n--x"), false},
      {std::string("https://example.org/\0x", 21), false},
  };
  for (const AddressCase& c : cases) EXPECT_EQ(sfml::isWebAddress(c.url), c.opens) << c.url;
}

}  // namespace
