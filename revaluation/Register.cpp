/*
 * Plugs the module into the program: two windows by name, the table loader for the start-up to
 * call, and the reset of the shared state.
 */
#include "revaluation/Register.h"

#include "platform/forms/Forms.h"
#include "revaluation/State.h"
#include "revaluation/forms/Movime.h"
#include "revaluation/forms/Rivalu.h"
#include "shell/Hooks.h"
#include "shell/State.h"

namespace revaluation {

void registerForms() {
  forms::registerForm("Rivalu", [] { return new Rivalu; });
  forms::registerForm("Movime", [] { return new Movime; });
  shell::hooks().caricaTabelleRivalutazione = caricaTabelleRivalutazione;
  shell::addStateReset(resetState);
}

}  // namespace revaluation
