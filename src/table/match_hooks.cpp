/*
 * Holds the one set of hooks, created empty on first use.
 */
#include "table/match_hooks.h"

namespace table {

MatchHooks& matchHooks() {
  static MatchHooks hooks;
  return hooks;
}

}  // namespace table
