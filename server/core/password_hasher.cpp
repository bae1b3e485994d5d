/*
 * Wraps libsodium's password hashing: the constructor readies the library, hash makes a
 * self-describing string and verify checks a secret against it.
 */
#include "server/core/password_hasher.h"

#include <sodium.h>

#include <stdexcept>

namespace server {

HashCost HashCost::interactive() { return {crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE}; }
HashCost HashCost::lowest() { return {crypto_pwhash_OPSLIMIT_MIN, crypto_pwhash_MEMLIMIT_MIN}; }

PasswordHasher::PasswordHasher(HashCost cost) : cost_(cost) {
  // sodium_init returns 1 when already started, so only a negative result is a failure.
  if (sodium_init() < 0) throw std::runtime_error("libsodium could not start");
}

std::string PasswordHasher::hash(std::string_view secret) const {
  char out[crypto_pwhash_STRBYTES];
  if (crypto_pwhash_str(out, secret.data(), secret.size(), cost_.opsLimit, cost_.memLimit) != 0)
    throw std::runtime_error("password hash failed");
  return out;
}

// Salt and cost come from the stored string, not cost_, so hashes made at another cost still
// verify.
bool PasswordHasher::verify(std::string_view storedHash, std::string_view secret) const {
  // The C call needs a terminating zero, which a string_view does not promise.
  const std::string terminated(storedHash);
  return crypto_pwhash_str_verify(terminated.c_str(), secret.data(), secret.size()) == 0;
}

}  // namespace server
