#pragma once
// Where the server writes what it does. Lines never hold a password, a digest or a hash: callers pass
// only ids, addresses and outcomes.

#include <functional>
#include <string_view>

namespace server {

using LogSink = std::function<void(std::string_view line)>;

}  // namespace server
