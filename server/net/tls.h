#pragma once
// The server's side of TLS: both ports speak only TLS (1.2 or later), with the certificate chain and
// private key named in the settings. There is no plain-text port to fall back to.

#include <asio/ssl.hpp>

#include <string>

namespace server {

// Throws std::runtime_error naming the file that could not be used.
asio::ssl::context serverTlsContext(const std::string& certificateChainFile, const std::string& privateKeyFile);

}  // namespace server
