/*
 * Builds the TLS context in one function: protocol limits first, then the certificate chain, then
 * its private key, and last a check that the two match. A failure at any of the three file steps
 * throws, so a caller that gets a context back can use it for handshakes.
 */
#include "server/net/tls.h"

#include <openssl/ssl.h>

#include <stdexcept>

namespace server {

asio::ssl::context serverTlsContext(const std::string& certificateChainFile, const std::string& privateKeyFile) {
  asio::ssl::context context(asio::ssl::context::tls_server);
  context.set_options(asio::ssl::context::default_workarounds | asio::ssl::context::no_sslv2 |
                      asio::ssl::context::no_sslv3 | asio::ssl::context::single_dh_use);
  // The options above rule out SSL 2 and 3; this minimum refuses TLS 1.0 and 1.1 as well.
  SSL_CTX_set_min_proto_version(context.native_handle(), TLS1_2_VERSION);
  asio::error_code error;
  context.use_certificate_chain_file(certificateChainFile, error);
  if (error)
    throw std::runtime_error("cannot use the TLS certificate " + certificateChainFile + ": " + error.message());
  context.use_private_key_file(privateKeyFile, asio::ssl::context::pem, error);
  if (error)
    throw std::runtime_error("cannot use the TLS key " + privateKeyFile + ": " + error.message());
  if (SSL_CTX_check_private_key(context.native_handle()) != 1)
    throw std::runtime_error("the TLS key " + privateKeyFile + " does not belong to " + certificateChainFile);
  return context;
}

}  // namespace server
