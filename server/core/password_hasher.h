#pragma once
// Slow, salted hashes of the password digests (Argon2id), so that a stolen database gives up no login.

#include <cstddef>
#include <string>
#include <string_view>

namespace server {

struct HashCost {
  unsigned long long opsLimit;
  std::size_t memLimit;
  static HashCost interactive();  // the production cost
  static HashCost lowest();       // for tests only: the cheapest the library allows
};

class PasswordHasher {
 public:
  explicit PasswordHasher(HashCost cost);
  // Throws std::runtime_error when the hash cannot be made (out of memory).
  std::string hash(std::string_view secret) const;
  bool verify(std::string_view storedHash, std::string_view secret) const;
  const HashCost& cost() const { return cost_; }

 private:
  HashCost cost_;
};

}  // namespace server
