/*
 * Holds the module's single shared state, handed out by reference so that changes reach every user
 * of it.
 */
#include "revaluation/State.h"

#include "clients/State.h"

namespace revaluation {
namespace {
RevaluationState g_state;
}
RevaluationState& state() { return g_state; }
// Clears the loaded tables too, so they must be loaded again before further computations.
void resetState() { g_state = RevaluationState{}; }

void caricaTabelleRivalutazione() {
  g_state.tabelle = leggiTabelle(":/revaluation/data", clients::state().nomiMesi);
}

}  // namespace revaluation
