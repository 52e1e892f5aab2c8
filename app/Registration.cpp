#include "app/Registration.h"

#include "clients/Register.h"
#include "engine/State.h"
#include "engine/Tabelle.h"
#include "shell/Hooks.h"
#include "shell/Register.h"

namespace app {

void registerAll() {
  shell::registerForms();
  clients::registerForms();
  shell::hooks().caricaPeriodiPacchetti = engine::caricaPeriodiPacchetti;
  shell::hooks().caricaTabelle = engine::caricaTabelle;
  shell::hooks().azzeraVarGlobali.push_back(engine::azzeraRisultati);
}

}  // namespace app
