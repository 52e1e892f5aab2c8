#include "shell/State.h"

namespace shell {
namespace {
ShellState g_state;
}
ShellState& state() { return g_state; }
void resetState() { g_state = ShellState{}; }
}  // namespace shell
