/*
 * Turns nation numbers into table entries and wraps the steps; the range check comes first, so 0
 * or 56 never indexes the table.
 */
#include "characters/nation_table.h"

namespace characters {

std::string_view nationName(int nation) { return isNation(nation) ? NationTable[nation - 1].name : std::string_view{}; }
std::string_view nationFlag(int nation) { return isNation(nation) ? NationTable[nation - 1].flag : std::string_view{}; }

int nationAfter(int nation) { return isNation(nation) && nation < kNationCount ? nation + 1 : 1; }
int nationBefore(int nation) { return isNation(nation) && nation > 1 ? nation - 1 : kNationCount; }

}  // namespace characters
