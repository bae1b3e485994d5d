#pragma once
// The certificate authority that the game accepts for the game server and the account service.

#include <string>

namespace common {

// The authority compiled in, or, when none was, the development authority that scripts/dev-tls keeps
// for scripts/server: `dominoes-server/tls/ca.pem` under $XDG_DATA_HOME, else ~/.local/share, looked up
// when the game runs, so that the game and the local server agree in whatever data folder both run.
std::string trustedAuthority();

}  // namespace common
