#pragma once
// What the online play plugs into the shell's and the character screens' shared actions: the new client
// of a login, the character list, the choice, creation, dressing and deletion of online characters, and
// the Back rows that leave the online rooms.

namespace online {
void registerScreenHooks();
}  // namespace online
