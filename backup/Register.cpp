/*
 * Connects the backup subsystem to the rest of the program: form factories are registered under
 * text names, and functions are placed in the shell's hooks. It must run before any of these forms
 * is loaded or hooks called.
 */
#include "backup/Register.h"

#include "backup/Riparazione.h"
#include "backup/Ripristino.h"
#include "backup/Salvataggio.h"
#include "backup/State.h"
#include "backup/forms/Dbsalva.h"
#include "backup/forms/Diffrec.h"
#include "backup/forms/Diffrec3.h"
#include "backup/forms/Ripristi.h"
#include "backup/forms/Svuota.h"
#include "backup/forms/Zipdb.h"
#include "backup/forms/Ultsal.h"
#include "platform/forms/Forms.h"
#include "shell/Hooks.h"
#include "shell/State.h"

namespace backup {

void registerForms() {
  // rip_copia loads and shows this form by the same text, so the name has to change in both places
  // together.
  forms::registerForm("Diffrec3", [] { return new Diffrec3; });
  forms::registerForm("Diffrec", [] { return new Diffrec; });
  forms::registerForm("Ultsal", [] { return new Ultsal; });
  forms::registerForm("Dbsalva", [] { return new Dbsalva; });
  shell::hooks().savedb = savedb;
  shell::hooks().riprendiRipristino = riprendiSostituzione;
  shell::addStateReset(resetState);
  // The services form and its tools.
  forms::registerForm("Ripristi", [] { return new Ripristi; });
  forms::registerForm("Svuota", [] { return new Svuota; });
  forms::registerForm("Zipdb", [] { return new Zipdb; });
  shell::hooks().caricaElencoTabelle = caricaElencoTabelle;
}

}  // namespace backup
