#pragma once
// Every connection costs a file descriptor, and the usual soft limit (1,024) is far below what the
// system allows a process; take all of it at start.

#include <cstddef>

namespace server {

// Raises the soft limit on open files to the hard limit; returns the limit now in force.
std::size_t raiseDescriptorLimit();

}  // namespace server
