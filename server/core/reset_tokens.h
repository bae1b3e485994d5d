#pragma once
// Password-reset tokens: 256 random bits as 64 lower-case hex digits, mailed in a link and kept only
// as their SHA-256, so that a copy of the database opens no account.

#include <string>
#include <string_view>

namespace server {

std::string newResetToken();
std::string resetTokenHash(std::string_view token);
// 64 lower-case hex digits: anything else was never one of ours.
bool isResetToken(std::string_view text);

}  // namespace server
