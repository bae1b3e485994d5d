#pragma once
// The character checks of the account and password screens. Each walks the text from its first
// character and stops at the first one outside its set; an empty text passes. They test characters
// only, not the shape of an address.

#include <string_view>

namespace engine {
class World;
}

namespace online {

inline constexpr const char* kOnlyLettersAndNumbers = "Only letters and#numbers allowed";

// The 62 letters and digits: sets `validated` to 1 when every character is one; otherwise leaves it.
void script_validatePwd(int& validated, std::string_view text);
// The letters and digits, the full stop, the at sign and the underscore.
void script_validateUsr(int& validated, std::string_view text);
// The letters-and-digits test of the password change: a failure shows its message; with mode 2 a pass
// shows the busy label and has the client send the change two frames later. Gives whether it passed.
bool script_validatePassword(engine::World& world, std::string_view text, int mode);

}  // namespace online
