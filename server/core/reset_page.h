#pragma once
// The account service's page where a reset link leads: a small form for the new password (twice),
// then a page that says it is set, or one that says the link no longer works.

#include <string_view>

#include "server/core/http_request.h"

namespace server {

inline constexpr std::string_view kResetPath = "/resetPassword";

// `token` has passed isResetToken; `problem` is shown above the form when not empty.
HttpReply resetForm(std::string_view token, std::string_view problem = {});
HttpReply resetDone();
HttpReply resetLinkInvalid();

}  // namespace server
