#pragma once
// Whether the sections of a save file can be read whole. The file has no checksum, so this looks for
// what one damaged byte or a cut-off end leaves behind in the sections the game keeps: a section
// whose name is one bit away from one of ours, a character's section that lacks one of its keys or
// holds a key one bit away from one of them, a number that is not a number, a header with nothing
// under it. Whatever else a file holds (sections and keys of other names) is left as it is.

#include "engine/ini.h"

namespace characters {

bool sectionsReadWhole(const engine::IniFile& ini);

}  // namespace characters
