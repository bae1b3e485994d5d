/*
 * Fills a stats card from the stored record, or with the asked name and fifteen zeros when there
 * is none.
 */
#include "server/core/player_stats.h"

#include <string>

namespace server {

protocol::CharStatsRecord statsCard(const std::optional<protocol::CharRecordText>& stored, std::string_view askedName) {
  if (!stored) {
    const std::string zero = "0";
    return {std::string(askedName), zero, zero, zero, zero, zero, zero, zero,
            zero,                   zero, zero, zero, zero, zero, zero, zero};
  }
  const protocol::CharRecordText& r = *stored;
  // Values are matched by position, so their order must follow CharStatsRecord's fields; a swap
  // may compile unnoticed.
  return {r.name,     r.nation,   r.wins,    r.setWins,   r.wins500,   r.wins250,      r.gamesLost, r.setsLost,
          r.lost500,  r.lost250,  r.blocks,  r.blockWins, r.loveGiven, r.loveRecieved, r.keyWins,   r.rank};
}

}  // namespace server
