#pragma once
// What the save file's bytes hold, without the file itself: the scrambler, and the reading that tells
// our file from a damaged one. The save-file bracket reads with it, and so does the save-file fuzzer.

#include <optional>
#include <string>
#include <string_view>

#include "engine/ini.h"

namespace characters {

// The scrambler: XORs every byte with the key. Applied twice it gives back the bytes.
std::string script_crypt(std::string_view bytes, unsigned char key);

struct SaveText {
  engine::IniFile ini;
  bool plain = false;  // the bytes were not scrambled (a file the player edited by hand, say)
};

// The INI text of the file's bytes, scrambled with the key or plain (beginning with "["). Nothing when
// the text is damaged, scrambled under another key or not ours: everything the writer writes starts a
// section on its first line, holds no line the reader skips, names no section or key twice and keeps
// its sections whole.
std::optional<SaveText> readSaveBytes(std::string_view bytes, unsigned char key);

}  // namespace characters
