/*
 * Holds the single shared ClientsState; a reset assigns a default-constructed one.
 */
#include "clients/State.h"

namespace clients {
namespace {
ClientsState g_state;
}
ClientsState& state() { return g_state; }
void resetState() { g_state = ClientsState{}; }
}  // namespace clients
