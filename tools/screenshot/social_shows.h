#pragma once
// The friend and block lists, an invitation and a partner request as the online screens show them
// when the game server's answer comes, for the screenshot tool: a client that holds lists but has no
// connection takes the server's answers, sample ones of this tool's.

#include <string>
#include <string_view>

namespace engine {
class World;
}

namespace tools {

inline constexpr std::string_view kSocialShows = "friends, blocks, invitation, partner-request";

// False when `what` is none of kSocialShows or the room does not show it.
bool showSocial(engine::World& world, const std::string& what);

}  // namespace tools
