/*
 * Picks the authority's path, the compiled-in one first, without checking that a file is there.
 */
#include "common/trusted_authority.h"

#include <cstdlib>
#include <string_view>

#include "common/settings.h"

namespace common {

std::string trustedAuthority() {
  if (const std::string_view compiledIn = settings::kServerCa; !compiledIn.empty()) return std::string(compiledIn);
  std::string dataHome;
  // A variable set but empty counts as unset; otherwise the path would start at the root
  // directory.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
    dataHome = xdg;
  else if (const char* home = std::getenv("HOME"); home && *home)
    dataHome = std::string(home) + "/.local/share";
  else
    return "";  // nowhere to look: every connection is refused as unverified
  return dataHome + "/dominoes-server/tls/ca.pem";
}

}  // namespace common
