/*
 * Plugs the engine into the shell's hooks: the two loaders replace any earlier hook, while
 * azzeraRisultati joins a list.
 */
#include "engine/Register.h"

#include "engine/State.h"
#include "engine/Tabelle.h"
#include "shell/Hooks.h"
#include "shell/State.h"

namespace engine {

void registerServices() {
  shell::hooks().caricaPeriodiPacchetti = caricaPeriodiPacchetti;
  shell::hooks().caricaTabelle = caricaTabelle;
  shell::hooks().azzeraVarGlobali.push_back(azzeraRisultati);
  shell::addStateReset(resetState);
}

}  // namespace engine
