#pragma once
// Tiles by their halves, so test tables read like the table: T(4, 6) is 4|6.

#include "rules/tiles.h"

namespace rules_test {

constexpr int T(int a, int b) { return rules::tileOf(a, b); }

}  // namespace rules_test
