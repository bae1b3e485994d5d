#pragma once
// The account service's create request, as the game sends it over HTTPS: a form POST of the e-mail
// address, the password's Base64 and the service code. The answer is the reply's body ("" when none came).

#include <functional>
#include <optional>
#include <string>

#include <asio.hpp>
#include <asio/ssl.hpp>

#include "tools/bot/bot_client.h"

namespace bot {

void createAccount(asio::io_context& io, asio::ssl::context& tls, const asio::ip::tcp::endpoint& service, std::optional<asio::ip::address> source,
                   const Credentials& account, const std::string& serviceCode,
                   std::function<void(const std::string& body)> answered);

// The form body of that request.
std::string createAccountForm(const Credentials& account, const std::string& serviceCode);

}  // namespace bot
