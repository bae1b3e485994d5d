/*
 * Seats partners first, then fills the seats left in join order; the result gives a member index
 * for each seat, and kNone marks a seat still free.
 */
#include "server/core/partner_seating.h"

#include <algorithm>

namespace server {

std::vector<std::size_t> seatingOrder(const std::vector<SessionId>& members, const PartnerOf& partnerOf) {
  constexpr std::size_t kNone = static_cast<std::size_t>(-1);
  const std::size_t count = members.size();
  std::vector<std::size_t> seats(count, kNone);
  std::vector<bool> placed(count, false);
  auto indexOf = [&](SessionId session) {
    const auto found = std::find(members.begin(), members.end(), session);
    return found == members.end() ? kNone : static_cast<std::size_t>(found - members.begin());
  };
  // Pairs are made only at a table of four; any other count keeps join order.
  for (std::size_t k = 0; k < count && count == 4; ++k) {
    if (placed[k] || !partnerOf) continue;
    const std::optional<SessionId> partner = partnerOf(members[k]);
    const std::size_t other = partner ? indexOf(*partner) : kNone;
    if (other == kNone || other == k || placed[other]) continue;
    // The pair takes the side of the table its first member joined on, when that side is free.
    std::size_t side = k % 2;
    // One pair leaves the other side whole: with pairs 0-1 and 2-3, member 2 finds seats 0 and 2
    // filled and takes 1 and 3, giving {0, 2, 1, 3}.
    if (seats[side] != kNone) side = 1 - side;
    seats[side] = k;
    seats[side + 2] = other;
    placed[k] = placed[other] = true;
  }
  std::size_t k = 0;
  for (std::size_t& seat : seats) {
    if (seat != kNone) continue;
    while (placed[k]) ++k;
    seat = k;
    placed[k] = true;
  }
  return seats;
}

}  // namespace server
