/*
 * admit() and release() change both counts together, so open_ stays the sum of the counts per
 * address.
 */
#include "server/core/connection_caps.h"

namespace server {

bool ConnectionCaps::admit(const std::string& address) {
  if (open_ >= total_) return false;
  std::size_t& count = byAddress_[address];
  if (count >= perAddress_) return false;
  ++count;
  ++open_;
  return true;
}

void ConnectionCaps::release(const std::string& address) {
  const auto found = byAddress_.find(address);
  if (found == byAddress_.end()) return;
  --open_;
  // Erasing at zero keeps departed addresses from piling up.
  if (--found->second == 0) byAddress_.erase(found);
}

}  // namespace server
