/*
 * Holds the one set of hooks, built on first use and shared by reference.
 */
#include "shell/extensions.h"

namespace shell {

ShellExtensions& extensions() {
  static ShellExtensions instance;
  return instance;
}

}  // namespace shell
