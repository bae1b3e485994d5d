#pragma once
// Text helpers for names, captions and statistics. Texts are UTF-8: letters outside ASCII keep their
// bytes whole, and the Latin letters of the Latin-1 and Latin Extended-A blocks change case too.

#include <string>
#include <string_view>

namespace shell {

// Lower case with the first character in upper case; empty gives empty.
std::string string_ucfirst(std::string_view text);
// A comma before every group of three digits counted from the right.
std::string script_numFormat(long long number);

std::string upperCase(std::string_view text);
std::string lowerCase(std::string_view text);

// Typed text is kept with every "#" (the caption line break) written as "\#", and shown as "#".
std::string escapeHash(std::string_view typed);
std::string unescapeHash(std::string_view stored);

// The number of characters (not bytes) of a UTF-8 text, and its first `count` characters.
std::size_t characterCount(std::string_view text);
std::string firstCharacters(std::string_view text, std::size_t count);

}  // namespace shell
