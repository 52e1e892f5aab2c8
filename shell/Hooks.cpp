/*
 * Holds the single Hooks object that all callers share, built at the first call.
 */
#include "shell/Hooks.h"

namespace shell {
Hooks& hooks() {
  static Hooks h;
  return h;
}
}  // namespace shell
