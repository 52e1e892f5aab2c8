#include "app/Registration.h"

#include "engine/Tabelle.h"
#include "shell/Hooks.h"
#include "shell/Register.h"

namespace app {

void registerAll() {
  shell::registerForms();
  shell::hooks().caricaPeriodiPacchetti = engine::caricaPeriodiPacchetti;
  shell::hooks().caricaTabelle = engine::caricaTabelle;
}

}  // namespace app
